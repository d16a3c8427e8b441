/*
 * Commits the world's changed files once a frame and spaces out the attempts while they fail.
 */
#include "engine/storage/storage.h"

#include "engine/core.h"
#include "engine/object/world.h"
#include "engine/time/frame_clock.h"

namespace Engine {
namespace {
constexpr float kRetrySeconds = 1;
}

Storage::Storage() : files_(Require(World::Current().Options().files, "this world has no data folder")) {}

void Storage::CommitFrame() {
    if (!retryAt_ || PerRun<FrameClock>().HasReached(*retryAt_, Clock::Real)) CommitNow();
}

bool Storage::CommitNow() {
    try {
        StagePreferences();
        files_.Commit();
    } catch (const FileError& error) {
        // `retryAt_` is still empty at the first failure in a row, so the log gets one line
        // however many retries follow.
        if (!retryAt_) Log::Error(fmt::format("Saving failed and will be tried again: {}", error.what()));
        retryAt_ = PerRun<FrameClock>().Due(kRetrySeconds, Clock::Real);
        return false;
    }
    retryAt_.reset();
    return true;
}

}  // namespace Engine
