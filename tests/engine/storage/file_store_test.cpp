/*
 * Checks that a commit of several files is all or nothing, by breaking it at each step in turn.
 * FaultyFolder plays the disk: it counts the operations that change it, fails from a chosen one on
 * and remembers which changes of names are not yet synced. A test commits until the failure, takes
 * what the disk could then hold and starts a new store on it, whose constructor does the recovery.
 * The loops raise the failing step by one until a run gets through, so they need no knowledge of
 * how many steps a commit has.
 */
#include "engine/storage/file_store.h"

#include <gmock/gmock.h>

#include "engine/core.h"
#include "engine/object/world.h"
#include "engine/storage/save_files.h"
#include "support/engine/world_test.h"

namespace Engine {
namespace {

using Files = std::map<std::string, std::string>;

/// A folder in memory that fails from a chosen operation on. A write that fails leaves half its bytes.
class FaultyFolder : public FileSystem {
public:
    // Members are initialised in the order they are declared, so files has to stay above synced_:
    // it copies start before synced_ moves it away.
    explicit FaultyFolder(Files start) : files(start), synced_(std::move(start)) {}

    std::vector<std::string> List() override {
        std::vector<std::string> names;
        for (const auto& [name, bytes] : files) names.push_back(name);
        return names;
    }

    // Reading and listing are not counted as steps, so they go on working after the folder has
    // begun to fail.
    std::optional<std::string> Read(const std::string& name) override {
        if (name == unreadable) throw FileError("input/output error");
        return files.contains(name) ? std::optional(files[name]) : std::nullopt;
    }

    void Write(const std::string& name, std::string_view bytes) override {
        // Half the bytes are left by the write that fails, where operations equals failAt, but not
        // by later ones, because a dead process writes nothing. This goes straight into files and
        // is not recorded as a change.
        if (operations <= failAt) files[name] = bytes.substr(0, bytes.size() / 2);
        Step();
        if (isFull) throw FileError("no space left on device");
        Set(name, std::string(bytes));
    }

    void Rename(const std::string& from, const std::string& to) override {
        Step();
        // Both names are in one change, so a power cut keeps the whole rename or none of it.
        unsynced_.push_back({{to, files.at(from)}, {from, std::nullopt}});
        Apply(unsynced_.back(), files);
    }

    void Swap(const std::string& from, const std::string& to) override {
        Step();
        const auto held = files.find(to);
        unsynced_.push_back(
            {{to, files.at(from)}, {from, held == files.end() ? std::nullopt : std::optional(held->second)}});
        Apply(unsynced_.back(), files);
    }

    void Remove(const std::string& name) override {
        Step();
        Set(name, std::nullopt);
    }

    void SyncNames() override {
        Step();
        synced_ = files;
        unsynced_.clear();
    }

    /// Everything that a power cut could leave: any subset of the changes of names since the last sync.
    std::vector<Files> PossibleRemains() const {
        // The present state is added by itself, because a half-written file is in no recorded
        // change and the subsets would miss it.
        std::vector<Files> remains{files};
        // Bit i of subset tells whether change i reached the disk. Three unsynced changes give 8
        // subsets, so 9 states with the present one. The count doubles with each change, and the
        // shift needs fewer than 32 of them.
        for (unsigned subset = 0; subset < 1u << unsynced_.size(); ++subset) {
            remains.push_back(synced_);
            for (std::size_t i = 0; i < unsynced_.size(); ++i) {
                if (subset >> i & 1) Apply(unsynced_[i], remains.back());
            }
        }
        return remains;
    }

    Files files;
    int operations = 0;
    // The index of the first operation to fail: 0 fails at once, the largest int practically
    // never.
    int failAt = std::numeric_limits<int>::max();
    bool isFull = false;
    std::string unreadable;

private:
    using Change = std::map<std::string, std::optional<std::string>>;

    static void Apply(const Change& change, Files& to) {
        // An empty optional stands for a name that is gone.
        for (const auto& [name, bytes] : change) bytes ? void(to[name] = *bytes) : void(to.erase(name));
    }

    void Set(const std::string& name, std::optional<std::string> bytes) {
        unsynced_.push_back({{name, std::move(bytes)}});
        Apply(unsynced_.back(), files);
    }

    void Step() {
        // The count goes up even when the step fails, so once failAt is reached the later steps
        // fail too.
        if (operations++ >= failAt) throw FileError("the process is dead");
    }

    Files synced_;
    std::vector<Change> unsynced_;
};

class FileStoreTest : public WorldTest {
protected:
    const Files before{{"a", "old a"}, {"b", "old b"}, {"c", "old c"}};

    // Names missing from wanted are passed on as deletions, so the store is asked for exactly this
    // set of the four names.
    static void ChangeTo(FileStore& store, const Files& wanted) {
        for (const char* name : {"a", "b", "c", "d"}) {
            store.Change(name, wanted.contains(name) ? std::optional(wanted.at(name)) : std::nullopt);
        }
    }

    template <class Body>
    static bool Succeeds(Body body) {
        try {
            body();
            return true;
        } catch (const FileError&) {
            return false;
        }
    }

    /// What the folder holds after a start, when starts are killed at every step too.
    static std::set<Files> OutcomesOfRecovery(const Files& remains) {
        std::set<Files> outcomes;
        for (int step = 0, done = false; !done; ++step) {
            FaultyFolder interrupted(remains);
            interrupted.failAt = step;
            done = Succeeds([&] { FileStore{interrupted}; });
            FaultyFolder folder(interrupted.files);
            // The braces matter: with round brackets this would declare a variable named folder
            // instead of starting a store.
            FileStore{folder};
            outcomes.insert(folder.files);
        }
        return outcomes;
    }

    // Measured against before, these replace three files, mix a change with a removal and an
    // addition, change a single file, and delete everything.
    const std::vector<Files> commits{
        {{"a", "new a"}, {"b", "new b"}, {"c", "new c"}},
        {{"a", "new a"}, {"b", "old b"}, {"d", "new d"}},
        {{"a", "new a"}, {"b", "old b"}, {"c", "old c"}},
        {},
    };
};

TEST_F(FileStoreTest, AKillOrPowerCutAtAnyStepLeavesAllOldOrAllNew) {
    for (const Files& after : commits) {
        for (int step = 0, done = false; !done; ++step) {
            FaultyFolder folder(before);
            FileStore store(folder);
            ChangeTo(store, after);
            folder.failAt = step;
            done = Succeeds([&] { store.Commit(); });
            for (const Files& remains : folder.PossibleRemains()) {
                EXPECT_THAT(OutcomesOfRecovery(remains),
                            testing::ElementsAre(testing::AnyOf(done ? after : before, after)))
                    << "killed at step " << step;
            }
        }
    }
}

TEST_F(FileStoreTest, ACommitThatFailedAtAnyStepIsMadeGoodByTheNext) {
    for (const Files& later : commits) {
        for (int step = 0, done = false; !done; ++step) {
            FaultyFolder folder(before);
            FileStore store(folder);
            ChangeTo(store, commits[1]);
            folder.failAt = step;
            done = Succeeds([&] { store.Commit(); });

            // The same store goes on with a healthy disk. Operations keep counting from before, so
            // the limit has to be lifted and not just moved.
            folder.failAt = std::numeric_limits<int>::max();
            ChangeTo(store, later);
            store.Commit();
            EXPECT_EQ(folder.files, later) << "failed at step " << step;
        }
    }
}

TEST_F(FileStoreTest, AFullDiskLosesNothingAndTheWorldTriesAgain) {
    FaultyFolder folder(before);
    // SaveFiles and Log are called without naming a world, so the fixture's own has to go before
    // another takes its place.
    world.reset();
    World own({.device = &device, .files = &folder, .echoLevel = std::nullopt});
    folder.isFull = true;
    SaveFiles::Write("a", "new a");
    for (int second = 0; second < 3; ++second) own.Frame(1);
    EXPECT_EQ(SaveFiles::Read("a"), "new a");
    // Three frames pass with the disk full, but the log gets one entry, not one a frame.
    EXPECT_EQ(Log::CountOf("Saving failed"), 1);
    EXPECT_THAT(OutcomesOfRecovery(folder.files), testing::ElementsAre(before));

    folder.isFull = false;
    // No new write is asked for: the pending one is tried again by the frame itself.
    own.Frame(1);
    EXPECT_EQ(folder.files, (Files{{"a", "new a"}, {"a.tmp", "old a"}, {"b", "old b"}, {"c", "old c"}}))
        << "a single file swaps places with its temporary";

    const int operations = folder.operations;
    SaveFiles::Write("a", "new a");
    own.Frame(1);
    EXPECT_EQ(folder.operations, operations) << "nothing changed";
}

TEST_F(FileStoreTest, ADamagedRedoRecordIsKeptAsideAndChangesNoSave) {
    for (const char* record :
         {"", "\xff\xfe", "{}", R"({"replace":["a","b"],"remo)", R"({"replace":["a"],"remove":["../b"]})"}) {
        FaultyFolder folder(before);
        folder.files.insert({{"commit.redo", record}, {"a.tmp", "new"}});
        FileStore{folder};

        Files expected = before;
        expected.insert({{"commit.redo.damaged", record}, {"a.tmp.damaged", "new"}});
        EXPECT_EQ(folder.files, expected);
    }
}

TEST_F(FileStoreTest, AnUnreadableFileIsNeverOverwritten) {
    FaultyFolder folder({{"a", "precious"}, {"a.damaged", "earlier"}});
    folder.unreadable = "a";
    FileStore store(folder);
    store.Change("a", "new");
    store.Commit();
    // The old bytes are moved aside before the new ones are written, and since a.damaged is taken
    // they get the next free name.
    EXPECT_EQ(folder.files, (Files{{"a", "new"}, {"a.damaged", "earlier"}, {"a.damaged-2", "precious"}}));
}

}  // namespace
}  // namespace Engine
