#pragma once

#include "foundation/records/int_records.h"
#include "ui/presets/by_resolution.h"
#include "ui/presets/transform_config_data.h"

namespace Orvik {

/// Poses its node by the aspect, or by numbered presets between which it can also travel.
class TransformByResolution : public NearestByResolution<TransformConfigData> {
public:
    /// Stops the choice by aspect, but not the presets.
    bool disable = false;
    bool pos = true;
    bool scale = true;
    bool rotate = true;
    /// From which preset, to which, in how many seconds.
    Vec3 defaultTween{0, 1, 0.5f};
    std::vector<ListTransformConfigData> listPresets;
    bool turnOffTween = false;

    /// Null when `currentPresetIndex` names no list.
    std::vector<TransformConfigData>* CurrentPresets();

    void Apply() override;
    void Apply(const TransformConfigData& entry) override;
    /// A number past the end means the last preset.
    void ApplyPreset(int index) override;
    void AddPresetTo(int index) override;
    void AddPreset() override;
    void AddCurrent() override { EntryToRecord().Record(GetNode()); }

    /// Travels between two of the current presets, and zooms `sourceCamera` along. Nothing moves unless both exist.
    virtual Completion TweenCamera(const IntIntFloat& tween);
    Completion IoTween(Vec3 vector) { return TweenCamera(IntIntFloat(vector)); }
    Completion IoDefaultTween() { return IoTween(defaultTween); }
    void TestTweenCamera(Vec3 vector) { IoTween(vector).Subscribe().AddTo(*this); }

protected:
    void OnFirstRun() override;

private:
    bool IsOnCanvas() const;
    TransformConfigData Capture() const;
    Routine Travel(TransformConfigData from, TransformConfigData to, float seconds);
    void PoseAndZoom(const TransformConfigData& pose);

    ENGINE_TYPE(TransformByResolution, NearestByResolution,
                (disable, pos, scale, rotate, defaultTween, listPresets, turnOffTween))
};

}  // namespace Orvik
