/*
 * Serves reads from memory and gathers changes there until `Commit` writes them out. `Commit`
 * stages temporary files, records the plan when it touches more than one file, applies it and
 * drops the record. The constructor runs the recovery, and so does a commit that follows a failed
 * one, so staging does not start on top of unfinished work.
 */
#include "engine/storage/file_store.h"

#include "engine/core.h"

namespace Engine {
namespace {

constexpr char kRedoRecord[] = "commit.redo";
constexpr char kTemporarySuffix[] = ".tmp";
constexpr std::size_t kLongestName = 200;

std::string Temporary(const std::string& name) { return name + kTemporarySuffix; }

bool IsUsableName(std::string_view name) {
    // The byte is unsigned so that those of UTF-8 text above 127 do not compare as less than a
    // blank.
    const auto isOdd = [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; };
    return !name.empty() && name.size() <= kLongestName && !name.starts_with('.') &&
           std::ranges::none_of(name, isOdd) && !name.ends_with(kTemporarySuffix) && name != kRedoRecord;
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

}  // namespace

/// What a commit does once its temporary files are written. As JSON it is the redo record.
struct FileStore::Plan {
    std::vector<std::string> replace;
    std::vector<std::string> remove;

    std::size_t Size() const { return replace.size() + remove.size(); }

    ENGINE_TEMPLATE_TYPE(Plan, void, (replace, remove))
};

FileStore::FileStore(FileSystem& files) : files_(files) { Recover(); }

// Each file is read from the disk at most once, and a missing one is remembered as nothing. The
// reference stays valid because entries are never erased, but a later `Change` shows through it.
const std::optional<std::string>& FileStore::Read(std::string_view name) {
    if (const auto known = contents_.find(name); known != contents_.end()) return known->second;
    if (!IsUsableName(name)) throw DataError(fmt::format("\"{}\" cannot be the name of a save file", name));

    const auto entry = contents_.emplace(name, std::nullopt).first;
    try {
        entry->second = files_.Read(entry->first);
    } catch (const FileError& error) {
        Log::Warning(fmt::format("{}; it is moved aside", error.what()));
        unreadable_.emplace(name);
    }
    return entry->second;
}

void FileStore::Change(std::string_view name, std::optional<std::string> content) {
    // `Read` also checks the name and makes the entry that the next line relies on.
    if (Read(name) == content) return;
    contents_.find(name)->second = std::move(content);
    changed_.emplace(name);
}

void FileStore::MoveAside(std::string_view name) {
    if (!Read(name)) return;
    const std::string aside = FreeAsideName(name);
    Log::Warning(fmt::format("{} cannot be used; it is moved aside as {}", name, aside));
    // The copy and the removal below are two changes of one commit, so the content is not lost
    // between them.
    Change(aside, Read(name));
    Change(name, std::nullopt);
}

void FileStore::Commit() {
    if (!HasChanges()) return;
    // The flag is set before any file is touched and cleared only at the end. Finding it set means
    // that the last commit threw, perhaps with its record in place.
    if (std::exchange(interrupted_, true)) Recover();

    // A name leaves the set only after its rename has worked, so a failure keeps it for the next
    // try.
    for (; !unreadable_.empty(); unreadable_.erase(unreadable_.begin())) RenameAside(*unreadable_.begin());

    const Plan plan = Stage();
    // A single rename, swap or removal is atomic by itself and needs no record.
    const bool needsRecord = plan.Size() > 1;
    if (needsRecord) {
        files_.Write(Temporary(kRedoRecord), ToJson(plan));
        // The names of the temporary files must be on the disk before the record is, since
        // recovery takes a missing one as already renamed.
        files_.SyncNames();
        files_.Rename(Temporary(kRedoRecord), kRedoRecord);
        // The record must be on the disk before the first rename, or a power cut could leave some
        // files new and others old with nothing to finish the rest.
        files_.SyncNames();
    }
    Apply(plan, needsRecord);
    if (needsRecord) DropRedoRecord();

    changed_.clear();
    interrupted_ = false;
}

FileStore::Plan FileStore::Stage() {
    Plan plan;
    for (const std::string& name : changed_) {
        const std::optional<std::string>& content = contents_.at(name);
        if (content) files_.Write(Temporary(name), *content);
        (content ? plan.replace : plan.remove).push_back(name);
    }
    return plan;
}

void FileStore::Apply(const Plan& plan, bool isRecorded) {
    // Under a redo record a temporary file that is left over means one that is still to be renamed.
    for (const std::string& name : plan.replace) {
        // A swap under a record would leave the old bytes in the temporary file, and recovery
        // would rename them back over the new ones.
        isRecorded ? files_.Rename(Temporary(name), name) : files_.Swap(Temporary(name), name);
    }
    for (const std::string& name : plan.remove) files_.Remove(name);
    files_.SyncNames();
}

void FileStore::DropRedoRecord() {
    files_.Remove(kRedoRecord);
    // A record that came back after a power cut would take the next commit's temporary files for its own.
    files_.SyncNames();
}

void FileStore::Recover() {
    const std::vector<std::string> names = files_.List();
    bool recordIsDamaged = false;
    if (Contains(names, kRedoRecord)) {
        if (std::optional<Plan> plan = ReadRedoRecord()) {
            // If the record lists a and b but only b.tmp is left, a is already in place and only b
            // is renamed. Removals can simply be repeated, as a missing file is ignored.
            std::erase_if(plan->replace, [&](const std::string& name) { return !Contains(names, Temporary(name)); });
            Apply(*plan, true);
            DropRedoRecord();
        } else {
            Log::Warning("The record of an unfinished save is damaged; it is moved aside with its files");
            recordIsDamaged = true;
        }
    }
    for (const std::string& name : names) {
        // The list was made before the plan was applied, so it may hold names that are gone by
        // now; both branches put up with that.
        if (name.ends_with(kTemporarySuffix)) recordIsDamaged ? RenameAside(name) : files_.Remove(name);
    }
    // The record goes last: if this recovery is cut short, the next one still finds it and moves
    // the remaining files aside instead of deleting them.
    if (recordIsDamaged) RenameAside(kRedoRecord);
}

std::optional<FileStore::Plan> FileStore::ReadRedoRecord() {
    std::optional<Plan> plan = FromJson<Plan>(files_.Read(kRedoRecord).value_or(""));
    // `Commit` writes a record only for more than one file, so a shorter plan is damaged too.
    const bool isSound = plan && plan->Size() > 1 && std::ranges::all_of(plan->replace, IsUsableName) &&
                         std::ranges::all_of(plan->remove, IsUsableName);
    return isSound ? plan : std::nullopt;
}

void FileStore::RenameAside(const std::string& name) {
    if (Contains(files_.List(), name)) files_.Rename(name, FreeAsideName(name));
}

std::string FileStore::FreeAsideName(std::string_view name) {
    const std::vector<std::string> taken = files_.List();
    std::string aside = fmt::format("{}.damaged", name);
    // Names that so far exist only as uncommitted changes count as taken. If "a.damaged" is taken,
    // the next one tried is "a.damaged-2".
    for (int number = 2; Contains(taken, aside) || changed_.contains(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", name, number);
    }
    return aside;
}

}  // namespace Engine
