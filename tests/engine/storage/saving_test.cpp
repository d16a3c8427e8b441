/*
 * Checks saves and preferences through the real data folder, across restarts of the world. Changes
 * can be read back at once but reach the disk at the end of a frame. Restart drops what was not
 * committed, as a kill would, while CloseAndRestart ends the world in order and commits first. The
 * tests pick one or the other depending on whether the last changes should survive.
 */
#include <fstream>

#include "engine/storage/preferences.h"
#include "engine/storage/save_files.h"
#include "support/engine/world_test.h"

namespace Engine {
namespace {

struct Purse {
    // The default differs from the values the tests save, so a purse that was not really loaded
    // shows.
    int gold = 5;

    ENGINE_TEMPLATE_TYPE(Purse, void, (gold))
};

class SavesOnPause : public Component {
    void OnAppPause(bool /*paused*/) override { SaveFiles::Save("purse.json", Purse{9}); }
};

using SavingTest = WorldTest;

TEST_F(SavingTest, WritesAreVisibleAtOnceAndLastFromTheEndOfTheFrame) {
    SaveFiles::Save("purse.json", Purse{7});
    Preferences::SetInt("level", 1);
    RunFrames();
    // No frame runs after these two changes, so the restart loses them and the 7 and the 1 come
    // back.
    SaveFiles::Delete("purse.json");
    Preferences::SetInt("level", 2);
    EXPECT_FALSE(SaveFiles::Exists("purse.json"));

    Restart();
    EXPECT_EQ(SaveFiles::Load<Purse>("purse.json")->gold, 7);
    EXPECT_EQ(Preferences::GetInt("level"), 1);
}

TEST_F(SavingTest, ClosingCommitsWhatThePauseSaves) {
    // The component saves during the pause that closing brings, so the commit has to come after
    // that callback.
    Make<SavesOnPause>();
    CloseAndRestart();
    EXPECT_EQ(SaveFiles::Load<Purse>("purse.json")->gold, 9);
}

TEST_F(SavingTest, DamagedFilesAreMovedAside) {
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the next line runs.
    std::ofstream(dataFolder / "purse.json") << R"({"gold":)";
    std::ofstream(dataFolder / "preferences.json") << R"({"kept":1,"huge":1e300,"odd":[]})";
    std::filesystem::create_directory(dataFolder / "folder.json");

    EXPECT_FALSE(SaveFiles::Load<Purse>("purse.json"));
    // One bad entry does not cost the good ones: kept is still read, while the file as it was is
    // put aside.
    EXPECT_THAT(Preferences::Keys(), testing::ElementsAre("kept"));
    // A directory stands where the file should go; it is moved aside whole and the save goes
    // through.
    SaveFiles::Save("folder.json", Purse{1});
    CloseAndRestart();

    EXPECT_EQ(SaveFiles::Read("purse.json.damaged"), R"({"gold":)");
    EXPECT_TRUE(SaveFiles::Exists("preferences.json.damaged"));
    EXPECT_EQ(Preferences::GetInt("kept"), 1);
    EXPECT_TRUE(is_directory(dataFolder / "folder.json.damaged"));
    EXPECT_EQ(SaveFiles::Load<Purse>("folder.json")->gold, 1);
}

TEST_F(SavingTest, NamesCannotLeaveTheFolder) {
    // Beside paths, this refuses the names the store needs for itself: its temporaries and its
    // redo record.
    for (const char* name : {"", "..", "../x", "/etc/passwd", "a/b", "a.tmp", "commit.redo"}) {
        EXPECT_THROW(SaveFiles::Write(name, "x"), DataError) << name;
    }
}

TEST_F(SavingTest, PreferencesKeepTheirKindsOverARestart) {
    Preferences::SetFloat("whole", 2);
    Preferences::SetFloat("tenth", 0.1f);
    Preferences::SetString("name", "Zoë \"Z\"");
    Preferences::SetString("bytes", "\xff");
    Preferences::SetInt("gone", 1);
    Preferences::Delete("gone");
    CloseAndRestart();

    EXPECT_EQ(Preferences::GetFloat("whole"), 2);
    // The 2 was set as a float and must still be one after the restart, so asking for an int gives
    // the fallback.
    EXPECT_EQ(Preferences::GetInt("whole", -1), -1);
    EXPECT_EQ(Preferences::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(Preferences::GetString("name"), "Zoë \"Z\"");
    EXPECT_FALSE(Preferences::Has("gone"));

    Preferences::DeleteAll();
    CloseAndRestart();
    EXPECT_THAT(Preferences::Keys(), testing::IsEmpty());
}

TEST_F(SavingTest, PreferencesAreOneSortedObjectThatFollowsEachChange) {
    const auto file = [&] {
        // The frame brings the changes into the file, which is then read as text.
        RunFrames();
        return SaveFiles::Read("preferences.json").value_or("");
    };
    Preferences::SetInt("b", 3);
    Preferences::SetFloat("a", 0.1f);
    Preferences::SetString("c \"q\"", "\xff\n");
    // Keys come out sorted, not in the order they were set. 0.1f is written with the digits of its
    // double value, so reading it gives the same float, and the invalid byte becomes the
    // replacement character.
    EXPECT_EQ(file(), "{\n \"a\": 0.10000000149011612,\n \"b\": 3,\n \"c \\\"q\\\"\": \"\xef\xbf\xbd\\n\"\n}");

    Preferences::SetInt("b", 4);
    Preferences::Delete("a");
    EXPECT_EQ(file(), "{\n \"b\": 4,\n \"c \\\"q\\\"\": \"\xef\xbf\xbd\\n\"\n}");

    Preferences::DeleteAll();
    EXPECT_EQ(file(), "{}");
}

}  // namespace
}  // namespace Engine
