#pragma once

#include "binding/core/toggle_script.h"
#include "foundation/records/value_records.h"

namespace Engine {
class Camera;
}

namespace Orvik {

/// Something that has to be placed again when the camera has been set up.
class ByCameraAdjustScript : public Component {
public:
    virtual void Bind() = 0;

    ENGINE_TYPE(ByCameraAdjustScript, Component, ())
};

/// A marker in a camera's canvas that pulls an object of the world to itself. Its image is only for the designer.
class CanvasPositionCopyToWorld : public ByCameraAdjustScript {
public:
    bool autoStart = true;
    /// Not supported: with one, nothing moves.
    Ref<Camera> persispectiveCam;
    /// How long `Bind` keeps the object in place. Up to a tenth of a second means not at all.
    float keepUpdateOnStartUntil = 0;
    bool startOnEnable = false;
    Ref<Node> rectTransform;
    Ref<Node> copyTo;
    Bool3 copy{true, true, true};
    int myFunction = 0;

    void Bind() override;
    void SetPos();
    Routine KeepUpdate(float time);

protected:
    void OnEnable() override;
    void OnFirstRun() override;

    ENGINE_TYPE(CanvasPositionCopyToWorld, ByCameraAdjustScript,
                (autoStart, persispectiveCam, keepUpdateOnStartUntil, startOnEnable, rectTransform, copyTo, copy,
                 myFunction))
};

/// Lays a rectangle over an object of the world.
class CanvasPositionFromWorld3D : public Component {
public:
    /// Without one, the object is then moved to the rectangle, along the axes of `copy`.
    Ref<Camera> cam;
    bool startOnEnable = false;
    Ref<Node> rectTransform;
    Ref<Node> copyFrom;
    Bool3 copy{true, true, true};
    Vec2 offset{0};
    int myFunction = 0;

    void SetPos() { SetPosFromTransform(copyFrom); }
    void SetPosFromTransform(const Ref<Node>& target);

    ENGINE_TYPE(CanvasPositionFromWorld3D, Component,
                (cam, startOnEnable, rectTransform, copyFrom, copy, offset, myFunction))
};

/// Moves rectangles to one of two places.
class RectPosCopyFromWorld : public ToggleScript {
public:
    Ref<Node> tfOn;
    Ref<Node> tfOff;
    float delay = 0;
    bool keepX = false;
    bool keepY = false;
    std::vector<Ref<Node>> targets;
    bool setOnStart = false;

    void StartAction(const Ref<Node>& tf);

protected:
    void OnFirstRun() override;
    void Trigger(bool val) override;

    ENGINE_TYPE(RectPosCopyFromWorld, ToggleScript, (tfOn, tfOff, delay, keepX, keepY, targets, setOnStart))
};

}  // namespace Orvik
