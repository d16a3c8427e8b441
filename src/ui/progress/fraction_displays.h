#pragma once

#include "ui/progress/progress_script.h"

namespace Engine {
class Image;
class Label;
class Renderer;
class SpriteRenderer;
}  // namespace Engine

namespace Orvik {

/// A bar or a pie, with an optional percentage.
class ProgressScriptFill : public ProgressScript {
public:
    Ref<Image> fillImg;
    Ref<Label> textPerfect;

    void Trigger(float value) override;
    /// Shows a value without making it the start of the next timed change.
    void SetInstant(float value);

    ENGINE_TYPE(ProgressScriptFill, ProgressScript, (fillImg, textPerfect))
};

class ProgressScriptAnchorPos : public ProgressScript {
public:
    int abc123 = 0;
    Ref<Node> rt;
    Vec2 from{0};
    Vec2 to{0};

    void Trigger(float value) override;
    void CopyFrom() { from = rt->AnchoredPosition(); }
    void CopyTo() { to = rt->AnchoredPosition(); }

    ENGINE_TYPE(ProgressScriptAnchorPos, ProgressScript, (abc123, rt, from, to))
};

class ProgressScriptSize : public ProgressScript {
public:
    Ref<Node> rectTransform;
    Vec2 from{0, 100};
    Vec2 to{1000, 100};

    void Trigger(float value) override;

    ENGINE_TYPE(ProgressScriptSize, ProgressScript, (rectTransform, from, to))
};

class ProgressScriptFade : public ProgressScript {
public:
    std::vector<Ref<Image>> target1;
    std::vector<Ref<SpriteRenderer>> target2;
    Color colorOn = Color::White;
    Color colorOff = Color::White.WithAlpha(0);

    void Trigger(float value) override;

    ENGINE_TYPE(ProgressScriptFade, ProgressScript, (target1, target2, colorOn, colorOff))
};

/// Moves, turns and scales its own node. A reversed toggle heads for a second set of ends.
class ProgressScriptTween : public ProgressScript {
public:
    int abc123 = 0;
    bool localPos = true;
    Vec3 from{0};
    Vec3 to{0};
    Vec3 toReverse{0};
    bool euler = false;
    Vec3 fromEuler{0};
    Vec3 toEuler{0};
    Vec3 toEulerReverse{0};
    bool scale = false;
    Vec3 fromScale{0};
    Vec3 toScale{0};
    Vec3 toScaleReverse{0};

    void Trigger(float value) override;
    void TriggerToggle(float value, bool reverse) override;
    void CopyFrom() { from = GetNode().LocalPosition(); }
    void CopyTo() { to = GetNode().LocalPosition(); }

private:
    void Blend(float value, Vec3 endPosition, Vec3 endEuler, Vec3 endScale);

    ENGINE_TYPE(ProgressScriptTween, ProgressScript,
                (abc123, localPos, from, to, toReverse, euler, fromEuler, toEuler, toEulerReverse, scale, fromScale,
                 toScale, toScaleReverse))
};

/// Moves its own node and squashes it, each axis along a curve of its own.
class ProgressScriptJelly : public ProgressScript {
public:
    Vec3 posFrom{0};
    Vec3 posTo{0};
    Curve curvePos;
    Vec3 scaleFrom{0};
    Vec3 scaleTo{0};
    Curve curveScaleX;
    Curve curveScaleY;
    Curve curveScaleZ;

    void Trigger(float value) override;

    ENGINE_TYPE(ProgressScriptJelly, ProgressScript,
                (posFrom, posTo, curvePos, scaleFrom, scaleTo, curveScaleX, curveScaleY, curveScaleZ))
};

class ProgressScriptTextureOffset : public ProgressScript {
public:
    Ref<Renderer> rdr;
    Vec2 fromToX{0};
    Vec2 fromToY{0};
    bool shareMaterial = false;

    void Trigger(float value) override;
    void Reset();

    ENGINE_TYPE(ProgressScriptTextureOffset, ProgressScript, (rdr, fromToX, fromToY, shareMaterial))
};

/// Writes the value into a property of the renderer's own material.
class ProgressFillMaterial : public ProgressScript {
public:
    std::string propertyName = "shader_property_name_here";
    Ref<Renderer> meshRenderer;
    bool debug = false;

    void Trigger(float value) override;

    ENGINE_TYPE(ProgressFillMaterial, ProgressScript, (propertyName, meshRenderer, debug))
};

}  // namespace Orvik
