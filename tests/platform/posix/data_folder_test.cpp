/*
 * Exercises a data folder on the real file system, each test in a temporary folder of its own. It
 * covers who may hold the folder, which places are refused, and how writing, renaming and swapping
 * treat contents and missing files.
 */
#include "platform/posix/data_folder.h"

#include <fstream>

#include <gmock/gmock.h>

#include "platform/posix/temporary_folder.h"

namespace Platform {
namespace {

using Engine::FileError;

TEST(DataFolderTest, OneHolderAtATime) {
    const TemporaryFolder place;
    // An optional lets the test give the folder up at a chosen line, with reset.
    std::optional<DataFolder> first(std::in_place, place.Path() / "new/saves");
    EXPECT_THAT([&] { DataFolder{first->Path()}; }, testing::ThrowsMessage<FileError>(testing::HasSubstr("in use")));
    first.reset();
    // Opening succeeds once the first holder is gone, and nothing that marks the folder as held
    // appears in the list.
    EXPECT_THAT(DataFolder(place.Path() / "new/saves").List(), testing::IsEmpty());
}

TEST(DataFolderTest, AFolderThatCannotBeWrittenIsRefused) {
    const TemporaryFolder place;
    std::ofstream(place.Path() / "file") << "x";
    EXPECT_THROW(DataFolder{place.Path() / "file"}, FileError);
    // Unlike the plain file above, this is a directory, but one in which no file can be created.
    EXPECT_THROW(DataFolder{"/proc/self"}, FileError);
}

TEST(DataFolderTest, FilesKeepEveryByte) {
    const TemporaryFolder place;
    DataFolder folder(place.Path());
    // Zero bytes would be lost if the contents were handled as a C string at some point.
    const std::string bytes(100'000, '\0');
    folder.Write("a", bytes);
    folder.Rename("a", "b");
    // The rename has already taken this name away, so removing a missing file must not throw.
    folder.Remove("a");
    folder.SyncNames();
    EXPECT_EQ(folder.Read("a"), std::nullopt);
    EXPECT_EQ(folder.Read("b"), bytes);
}

TEST(DataFolderTest, AFileWrittenOverIsCutToItsNewLengthAndSwapsPlaces) {
    const TemporaryFolder place;
    DataFolder folder(place.Path());
    folder.Write("a", "a long first content");
    folder.Write("a", "short");
    folder.Write("b", "bee");
    folder.Swap("a", "b");
    EXPECT_EQ(folder.Read("a"), "bee");
    EXPECT_EQ(folder.Read("b"), "short");

    folder.Swap("a", "c");
    EXPECT_EQ(folder.Read("a"), std::nullopt) << "with nothing to swap with it is a rename";
    EXPECT_EQ(folder.Read("c"), "bee");
    // The swap before left nothing under the first name, and that one has to exist.
    EXPECT_THROW(folder.Swap("a", "c"), FileError);
}

}  // namespace
}  // namespace Platform
