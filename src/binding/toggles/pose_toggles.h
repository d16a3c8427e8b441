/*
 * Declares toggle scripts that give a node one of two positions, sizes or transforms. Some can
 * capture a pose from the node as it stands, through LoadOn and LoadOff, and Trigger later puts
 * the node back into it.
 */
#pragma once

#include "binding/core/toggle_script.h"
#include "ui/presets/transform_config_data.h"

namespace Orvik {

class ToggleScriptAnchorPos : public ToggleScript {
public:
    Ref<Node> rectTransform;
    Vec2 onAnchorPos{0};
    Vec2 offAnchorPos{0};

    void LoadComponent() override { rectTransform = GetNode(); }
    // Stores where the node is now as the position for true. It reads through `rectTransform`, so
    // LoadComponent or an assignment has to come first.
    void LoadOn() override { onAnchorPos = rectTransform->AnchoredPosition(); }
    void LoadOff() override { offAnchorPos = rectTransform->AnchoredPosition(); }

protected:
    void Trigger(bool value) override;

    ENGINE_TYPE(ToggleScriptAnchorPos, ToggleScript, (rectTransform, onAnchorPos, offAnchorPos))
};

/// Moves its own node between two local positions.
class ToggleScriptPos : public ToggleScript {
public:
    Vec3 onAnchorPos{0};
    Vec3 offAnchorPos{0};

    // Needs no LoadComponent before it, because this script works on its own node directly.
    void LoadOn() override { onAnchorPos = GetNode().LocalPosition(); }
    void LoadOff() override { offAnchorPos = GetNode().LocalPosition(); }

protected:
    void Trigger(bool value) override { GetNode().SetLocalPosition(value ? onAnchorPos : offAnchorPos); }

    ENGINE_TYPE(ToggleScriptPos, ToggleScript, (onAnchorPos, offAnchorPos))
};

/// True moves the second node to the first, and false the first to the second.
class CopyPosition : public ToggleScript {
public:
    // Both nodes have to be present, or nothing moves. The position is copied once at each
    // trigger, so the nodes may part again afterwards.
    Ref<Node> transform1;
    Ref<Node> transform2;

protected:
    void Trigger(bool value) override;

    ENGINE_TYPE(CopyPosition, ToggleScript, (transform1, transform2))
};

// Applies one of two stored transforms to its own node. The three flags are handed to Apply and
// hold for true and false alike.
class ToggleScriptTransformConfigData : public ToggleScript {
public:
    bool pos = true;
    bool scale = true;
    bool rotate = true;
    TransformConfigData onData;
    TransformConfigData offData;

protected:
    void Trigger(bool value) override { (value ? onData : offData).Apply(GetNode(), pos, scale, rotate); }

    ENGINE_TYPE(ToggleScriptTransformConfigData, ToggleScript, (pos, scale, rotate, onData, offData))
};

// Sets the size of a node, at once or over time as `tween` says. It has no LoadOn or LoadOff of
// its own, so both sizes are given by hand.
class ToggleScriptSizeDelta : public ToggleScript {
public:
    Ref<Node> rectTransform;
    Vec2 sizeOn{0, -100};
    Vec2 sizeOff{0};
    /// Whether the size is eased, and in how many seconds.
    BoolFloat tween;

    void LoadComponent() override { rectTransform = GetNode(); }

protected:
    void Trigger(bool value) override;

    ENGINE_TYPE(ToggleScriptSizeDelta, ToggleScript, (rectTransform, sizeOn, sizeOff, tween))
};

}  // namespace Orvik
