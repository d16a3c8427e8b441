#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/log.h"
#include "engine/time/date_time.h"

namespace Engine {

class Device;
class FileSystem;

struct WorldOptions {
    /// Both outlive the world. `files` is how `dataFolder` is reached.
    Device* device = nullptr;
    FileSystem* files = nullptr;
    /// Searched in order for scenes, art and sounds.
    std::vector<std::filesystem::path> assetFolders;
    /// Where save files and preferences live.
    std::filesystem::path dataFolder;
    std::uint64_t seed = 0;
    /// The wall clock at the start.
    DateTime utcNow = DateTime(2027, 1, 4, 12, 0, 0);
    TimeSpan utcOffset;
    /// Log entries of this level and above also go to standard error.
    std::optional<Log::Level> echoLevel = Log::Level::Error;
};

/// One run of the app: it owns the scenes, the clocks and everything `PerRun`. One world exists at a time.
class World {
public:
    explicit World(WorldOptions options);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    /// Destroys the scenes with their hooks but commits nothing, so on disk it looks like a kill.
    ~World();

    static World& Current();

    const WorldOptions& Options() const { return options_; }

    /// Runs one frame, `realSeconds` after the previous one.
    void Frame(float realSeconds);

    /// Tells the components that the app went to the background (focus lost, then paused) or came back.
    void SetForeground(bool foreground);
    /// An overlay keeps the app in the background, whatever the platform says meanwhile.
    void SetCovered(bool covered);
    bool IsForeground() const { return inFront_ && !covered_; }

    /// Ends the run in good order: the app goes to the background, where it saves, and that is committed.
    /// False when the commit failed.
    bool Close();

    /// Asks whoever drives the frames to close the app after this one.
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    /// Asks to quit because the app cannot go on, as with a broken scene.
    void Fail(std::string reason);
    const std::optional<std::string>& Failure() const { return failure_; }

    void* PerRunObject(std::size_t slot, void* (*create)(), void (*destroy)(void*));

private:
    struct Resident {
        std::size_t slot;
        void (*destroy)(void*);
    };

    void SetPresence(bool inFront, bool covered);

    WorldOptions options_;
    std::vector<void*> perRun_;
    std::vector<Resident> residents_;
    std::optional<std::string> failure_;
    bool inFront_ = true;
    bool covered_ = false;
    bool quitRequested_ = false;
};

}  // namespace Engine
