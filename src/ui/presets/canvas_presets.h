#pragma once

#include "binding/core/toggle_script.h"
#include "ui/presets/by_resolution.h"

namespace Engine {
class CanvasScaler;
}

namespace Orvik {

ENGINE_ENUM(MyEnumCondition, Greater, GreaterOrEqual, Equal, LessOrEqual, Less, True, False, NotNull, Null, Match, Mod,
            DivideFloorToInt);

struct PositionByResolutionCondition {
    float aspect = 0;
    /// How the screen's aspect must compare with this one, for `SetPos` only.
    MyEnumCondition condition = MyEnumCondition::Greater;
    Vec3 anchoredPosition{0};

    ENGINE_RECORD(PositionByResolutionCondition, (aspect, condition, anchoredPosition))
};

class AnchorPositionByResolution : public NearestByResolution<PositionByResolutionCondition> {
public:
    using NearestByResolution::Apply;
    void Apply(const PositionByResolutionCondition& entry) override;
    void AddCurrent() override;
    /// Applies the first entry whose condition holds, however far its aspect is.
    void SetPos();

    ENGINE_TYPE(AnchorPositionByResolution, NearestByResolution, ())
};

struct CanvasScalerSetting {
    float aspect = 0;
    /// 0 matches the width and 1 the height.
    float match = 0;

    ENGINE_RECORD(CanvasScalerSetting, (aspect, match))
};

/// On a screen, or on the root canvas, it is applied by each screen show.
class CanvasScalerByResolution : public ByResolutionList<CanvasScalerSetting> {
public:
    using SettingByResolution = CanvasScalerSetting;

    /// The screen host's when null.
    Ref<CanvasScaler> canvasScaler;
    bool applyOnAwake = false;
    /// Pushed true once the layout has settled after `Apply`.
    Toggles copyPos;

    void Apply() override;
    void Apply(const SettingByResolution& entry);
    /// Sets that scaler and nothing else.
    void ApplyInject(const Ref<CanvasScaler>& scaler);
    void AddCurrent() override;

protected:
    void OnCreated() override;

    ENGINE_TYPE(CanvasScalerByResolution, ByResolutionList, (canvasScaler, applyOnAwake, copyPos))
};

}  // namespace Orvik
