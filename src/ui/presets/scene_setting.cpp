/*
 * Switches nodes, further scripts and a camera view to the arrangement of one number, and records
 * the present state of the nodes and scripts under a number. Each node keeps its own list of
 * states, so the lists may differ in length.
 */
#include "ui/presets/scene_setting.h"

#include "foundation/collections/present_entries.h"
#include "ui/presets/transform_by_resolution.h"

namespace Orvik {

ENGINE_REGISTER(ScenceSettingTargetBase, ScenceSettingTargetConfig, ScenceSettingTarget, SceneSettingTargetScriptBase,
                SceneSetting);
ENGINE_REGISTER_METHODS(SceneSetting, AddPresetTo) &&
    RegisterMethod<SceneSetting>("ApplyPreset", static_cast<void (SceneSetting::*)(int)>(&SceneSetting::ApplyPreset));

void ScenceSettingTarget::Apply(int index) {
    // A node without that preset stays as it is while the others change.
    if (!target || !HasIndex(configs, index)) return;
    const ScenceSettingTargetConfig config = configs[index];
    if (enableActive) target->SetActive(config.active);
    target->SetLocalPosition(config.position);
    target->SetLocalScale(config.scale);
    target->SetRotation(config.rotation);
}

void ScenceSettingTarget::Add(int index) {
    if (index < 0 || !IsPresent(target)) return;
    // Recording preset 3 into a list of one also creates 1 and 2 with default values, whose scale
    // is 0, until they are recorded themselves.
    if (index >= Count(configs)) configs.resize(index + 1);
    configs[index] = {target->ActiveSelf(), target->LocalPosition(), target->LocalScale(), target->Rotation()};
}

void SceneSetting::ApplyPreset(int index, bool cam) {
    currentSetting = index;
    for (ScenceSettingTarget& target : targets) target.Apply(index);
    ForEachPresent(others, [index](SceneSettingTargetScriptBase& other) { other.Apply(index); });
    if (cam && cameraSettings) cameraSettings->ApplySetting(index, 0);
}

// The camera view is not recorded here, though `ApplyPreset` can switch it.
void SceneSetting::AddPresetTo(int index) {
    for (ScenceSettingTarget& target : targets) target.Add(index);
    ForEachPresent(others, [index](SceneSettingTargetScriptBase& other) { other.Add(index); });
}

}  // namespace Orvik
