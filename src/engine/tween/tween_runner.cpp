#include "engine/tween/tween_runner.h"

#include <algorithm>
#include <cmath>

#include "engine/math/scalar.h"
#include "engine/object/errors.h"

namespace Engine {
namespace {

/// Forgives the rounding of frame lengths, so that a tween of n frames' time takes n frames.
constexpr double kTolerance = 1e-6;

}  // namespace

TweenRun::TweenRun(const Object* target, std::unique_ptr<TweenTrack> track, float seconds)
    : target_(target), hasTarget_(target != nullptr), track_(std::move(track)), seconds_(seconds > 0 ? seconds : 0) {}

void TweenRun::Step() {
    if (hasTarget_ && !target_) return End();

    const float delta = Time::Delta(clock);
    if (delta == 0 && seconds_ > 0) return;
    elapsed_ += delta;
    if (elapsed_ + kTolerance < delay) return;

    const double played = std::max(elapsed_ - delay, 0.0);
    const bool endless = passes == Tween::kForever;
    if (seconds_ > 0 && (endless || played + kTolerance < static_cast<double>(seconds_) * passes)) {
        const double pass = std::floor(played / seconds_);
        return Show(ShareOfTheWay(pass, static_cast<float>(played / seconds_ - pass)));
    }

    Show(ShareOfTheWay(endless ? 0 : passes - 1, 1));
    if (HasEnded()) return;
    End();
    if (onComplete) Guarded("tween completion", std::exchange(onComplete, nullptr));
}

float TweenRun::ShareOfTheWay(double pass, float progress) const {
    if (loop == Tween::Loop::Yoyo && std::fmod(pass, 2) == 1) progress = 1 - progress;
    return curve ? curve->Evaluate(progress) : Evaluate(ease, progress);
}

void TweenRun::Show(float share) {
    try {
        if (!std::exchange(begun_, true)) track_->Begin();
        track_->Apply(share);
        if (HasEnded() || !onUpdate) return;

        Action update = std::exchange(onUpdate, nullptr);
        update();
        if (!onUpdate) onUpdate = std::move(update);
    } catch (...) {
        // Left running, it would fail again in every frame.
        ReportException("tween update");
        End();
    }
}

void TweenRun::Release() {
    track_ = nullptr;
    onUpdate = nullptr;
    onComplete = nullptr;
}

void TweenRunner::Kill(const Object& target) {
    for (const auto& run : runs_) {
        if (run->BelongsTo(target)) run->End();
    }
}

bool TweenRunner::IsTweening(const Object& target) const {
    return std::ranges::any_of(runs_, [&](const auto& run) { return !run->HasEnded() && run->BelongsTo(target); });
}

void TweenRunner::Run() {
    // By index, up to the count at the start: a tween started meanwhile grows the list, and waits for the next frame.
    for (std::size_t i = 0, count = runs_.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        if (TweenRun& run = *runs_[i]; !run.HasEnded()) run.Step();
    }
    RemoveEnded();
}

void TweenRunner::EndAll() {
    for (const auto& run : runs_) run->End();
    RemoveEnded();
}

void TweenRunner::RemoveEnded() {
    // By index, and before any is removed: what a callback had captured may start or kill tweens as it goes.
    for (std::size_t i = 0; i < runs_.size(); ++i) {  // NOLINT(modernize-loop-convert)
        if (runs_[i]->HasEnded()) runs_[i]->Release();
    }
    std::erase_if(runs_, [](const auto& run) { return run->HasEnded(); });
}

}  // namespace Engine
