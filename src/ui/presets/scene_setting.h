#pragma once

#include "core/views/base_framework_view.h"

namespace Orvik {

class TransformByResolution;

struct ScenceSettingTargetBase : Reflected {
    virtual void Apply(int index) = 0;
    /// Records the present state as that preset.
    virtual void Add(int index) = 0;

    ENGINE_TYPE(ScenceSettingTargetBase, Reflected, ())
};

/// The position and the scale are local; the rotation is in world space.
struct ScenceSettingTargetConfig {
    bool active = true;
    Vec3 position{0};
    Vec3 scale{0};
    Quat rotation{1, 0, 0, 0};

    ENGINE_RECORD(ScenceSettingTargetConfig, (active, position, scale, rotation))
};

/// A node and its state in each preset.
struct ScenceSettingTarget : ScenceSettingTargetBase {
    Ref<Node> target;
    std::vector<ScenceSettingTargetConfig> configs;
    /// Whether presets also show and hide it.
    bool enableActive = true;

    void Apply(int index) override;
    void Add(int index) override;

    ENGINE_TYPE(ScenceSettingTarget, ScenceSettingTargetBase, (target, configs, enableActive))
};

/// For what a game wants to change with the presets besides poses.
class SceneSettingTargetScriptBase : public Component {
public:
    virtual void Apply(int index) = 0;
    virtual void Add(int index) = 0;

    ENGINE_TYPE(SceneSettingTargetScriptBase, Component, ())
};

/// Switches many nodes at once between numbered arrangements.
class SceneSetting : public BaseFrameworkView {
public:
    std::vector<ScenceSettingTarget> targets;
    std::vector<Ref<SceneSettingTargetScriptBase>> others;
    /// Goes to the first preset of its list of that number.
    Ref<TransformByResolution> cameraSettings;
    int testApplyPreset = 0;
    int testAddPreset = 0;
    int currentSetting = 0;

    void ApplyPreset(int index) { ApplyPreset(index, true); }
    void ApplyPreset(int index, bool cam);
    void AddPresetTo(int index);

    ENGINE_TYPE(SceneSetting, BaseFrameworkView,
                (targets, others, cameraSettings, testApplyPreset, testAddPreset, currentSetting))
};

}  // namespace Orvik
