#pragma once

#include "foundation/prelude.h"
#include "ui/screens/location_manager.h"

namespace Orvik {

/// Tells a flying animator where a named place is.
class GetPosScript : public Component {
public:
    virtual Ref<Node> GetRectTransformTarget() const = 0;
    virtual Vec3 GetWorldPos() const = 0;
    /// From the centre of the canvas.
    virtual Vec2 GetAnchorPos() const;

    ENGINE_TYPE(GetPosScript, Component, ())
};

/// An anchor of the current popup or screen.
class GetPosLocationScript : public GetPosScript {
public:
    LocationEnum location = LocationEnum::Gold;

    Ref<Node> GetRectTransformTarget() const override;
    Vec3 GetWorldPos() const override;

    ENGINE_TYPE(GetPosLocationScript, GetPosScript, (location))
};

/// A place that the game controller knows.
class GetPosScriptGameLocation : public GetPosScript {
public:
    int location = 0;

    Ref<Node> GetRectTransformTarget() const override;
    Vec3 GetWorldPos() const override;

    ENGINE_TYPE(GetPosScriptGameLocation, GetPosScript, (location))
};

}  // namespace Orvik
