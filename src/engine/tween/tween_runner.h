#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/tween.h"

namespace Engine {

/// One tween under way: the state behind a `Tween`.
class TweenRun final : public Activity {
public:
    float delay = 0;
    Ease ease = Ease::Unset;
    std::optional<Curve> curve;
    Clock clock = Clock::Scaled;
    int passes = 1;
    Tween::Loop loop = Tween::Loop::Restart;
    Action onUpdate;
    Action onComplete;

    TweenRun(const Object* target, std::unique_ptr<TweenTrack> track, float seconds);

    bool BelongsTo(const Object& target) const { return target_.Get() == &target; }
    /// Moves on by one frame.
    void Step();
    /// Lets go of the track and the callbacks, which may hold this tween's own handle.
    void Release();

private:
    float ShareOfTheWay(double pass, float progress) const;
    void Show(float share);

    Ref<const Object> target_;
    bool hasTarget_;
    std::unique_ptr<TweenTrack> track_;
    float seconds_;
    double elapsed_ = 0;
    bool begun_ = false;
};

/// Holds the tweens of a world and steps them in the order in which they were started, so of two that write one value
/// the later wins. Their callbacks may start and kill any of them.
class TweenRunner {
public:
    ~TweenRunner() { EndAll(); }

    void Add(std::shared_ptr<TweenRun> run) { runs_.push_back(std::move(run)); }
    void Kill(const Object& target);
    bool IsTweening(const Object& target) const;

    /// The tween phase of a frame. A tween that is started meanwhile takes its first step in the next one.
    void Run();
    void EndAll();

private:
    void RemoveEnded();

    std::vector<std::shared_ptr<TweenRun>> runs_;
};

}  // namespace Engine
