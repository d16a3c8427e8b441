#pragma once

#include "binding/core/index_binding_script.h"
#include "ui/layout/rect_copy.h"

namespace Engine {
class Camera;
}

/// Integer bindings that place or size something at once.

namespace Orvik {

class PresetSettingView;

class IndexBindingScriptAnchorPos : public IndexBindingScript {
public:
    Ref<Node> rectTransform;
    std::vector<Vec2> onAnchorPos;

    void OnValueChanged(int computedValue) override;
    void LoadComponent() override { rectTransform = GetNode(); }
    void LogCustomInt(int index) override;

    ENGINE_TYPE(IndexBindingScriptAnchorPos, IndexBindingScript, (rectTransform, onAnchorPos))
};

class IndexBindingRectTransformPositions : public IndexBindingScript {
public:
    Ref<Node> target;
    std::vector<Vec2> anchorPositions;

    void OnValueChanged(int computedValue) override;
    int Size() const override { return Count(anchorPositions); }
    void LoadIndex(int index) override;

    ENGINE_TYPE(IndexBindingRectTransformPositions, IndexBindingScript, (target, anchorPositions))
};

class IndexBindingPosition : public IndexBindingScript {
public:
    Ref<Node> target;
    std::vector<Vec3> positions;
    /// For a value that has no entry.
    Vec3 positionDefault{0};

    void OnValueChanged(int computedValue) override;
    void LoadComponent() override { positionDefault = (target ? *target : GetNode()).LocalPosition(); }

    ENGINE_TYPE(IndexBindingPosition, IndexBindingScript, (target, positions, positionDefault))
};

/// Puts its own node over one of the targets, and hides it for a value that has none.
class IndexBindingSetPosFromUI : public IndexBindingScript {
public:
    Vec3 adjust{0};
    std::vector<Ref<Node>> targets;

    void OnValueChanged(int computedValue) override;

    ENGINE_TYPE(IndexBindingSetPosFromUI, IndexBindingScript, (adjust, targets))
};

/// Arranges several nodes. Each setting has the local positions of the first so many.
class IndexBindingDistribute : public IndexBindingScript {
public:
    std::vector<Ref<Node>> targets;
    std::vector<ListVector3> settings;

    void OnValueChanged(int computedValue) override;

    ENGINE_TYPE(IndexBindingDistribute, IndexBindingScript, (targets, settings))
};

/// Sizes its own node.
class IndexBindingSizeDelta : public IndexBindingScript {
public:
    std::vector<Vec2> sizes;

    void OnValueChanged(int computedValue) override;
    void LogCustomInt(int index) override;

    ENGINE_TYPE(IndexBindingSizeDelta, IndexBindingScript, (sizes))
};

class IndexBindingRectChange : public IndexBindingScript {
public:
    Ref<Node> rectTransform;
    std::vector<RectCopy> rectCopies;

    void OnValueChanged(int computedValue) override;
    void LoadComponent() override { rectTransform = GetNode(); }
    /// An editing aid: records the present shape.
    void Copy(int index);

    ENGINE_TYPE(IndexBindingRectChange, IndexBindingScript, (rectTransform, rectCopies))
};

/// Maps a range of values to a range of camera sizes.
class IndexBindingCameraSizeRemap : public IndexBindingScript {
public:
    Vec2Int remap{0};
    Vec2 remapValue{0};
    Ref<Camera> cam;

    void OnValueChanged(int computedValue) override;

    ENGINE_TYPE(IndexBindingCameraSizeRemap, IndexBindingScript, (remap, remapValue, cam))
};

class IndexBindingPreset : public IndexBindingScript {
public:
    std::vector<Ref<PresetSettingView>> presetSettingViews;
    int addValue = 0;

    void OnValueChanged(int computedValue) override;

    ENGINE_TYPE(IndexBindingPreset, IndexBindingScript, (presetSettingViews, addValue))
};

}  // namespace Orvik
