#pragma once

#include <optional>

#include "engine/storage/file_store.h"

namespace Engine {

/// A world's save files and preferences, and when they are committed. Other code uses `SaveFiles` and `Preferences`.
class Storage {
public:
    /// Opens the current world's data folder.
    Storage();

    FileStore& Files() { return files_; }

    /// The frame's step. After a failure it waits a little before it tries again.
    void CommitFrame();
    /// False, after a line in the log, when the changes could not be saved.
    bool CommitNow();

private:
    FileStore files_;
    /// Set while commits fail.
    std::optional<double> retryAt_;
};

/// Hands the preferences to the file store if they have changed.
void StagePreferences();

}  // namespace Engine
