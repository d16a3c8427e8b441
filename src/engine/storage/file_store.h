#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/storage/file_system.h"

namespace Engine {

/// Whole files whose changes gather in memory and are committed as one.
///
/// A commit writes each new content to "name.tmp" and renames it into place. When several files change, a redo record
/// that lists them is put in place before the first rename: from that moment the commit counts as made, and whoever
/// finds the record finishes it. Temporary files without a record are the remains of a commit that was never made, or
/// of one that changed a single file: that one swaps places with its temporary, which keeps the old bytes to be
/// written over next time, and so spares the system making and freeing a file at every commit.
class FileStore {
public:
    /// Finishes or discards what an earlier run left behind; raises `FileError` when it cannot.
    explicit FileStore(FileSystem& files);

    /// Each of these raises `DataError` for a name that is not a plain file name, or is one of the store's own.
    const std::optional<std::string>& Read(std::string_view name);
    /// Nothing deletes the file.
    void Change(std::string_view name, std::optional<std::string> content);
    void MoveAside(std::string_view name);

    bool HasChanges() const { return !changed_.empty() || !unreadable_.empty(); }
    /// Raises `FileError` when it fails; the changes are then kept for the next try.
    void Commit();

private:
    struct Plan;

    Plan Stage();
    void Apply(const Plan& plan, bool isRecorded);
    void Recover();
    std::optional<Plan> ReadRedoRecord();
    void DropRedoRecord();
    void RenameAside(const std::string& name);
    std::string FreeAsideName(std::string_view name);

    FileSystem& files_;
    std::map<std::string, std::optional<std::string>, std::less<>> contents_;
    std::set<std::string> changed_;
    /// These count as missing, and are renamed before anything can take their place.
    std::set<std::string> unreadable_;
    bool interrupted_ = false;
};

}  // namespace Engine
