#pragma once

#include "engine/render/painter.h"
#include "foundation/prelude.h"

namespace Orvik {

/// Colours the graphic on its node from `StartColor`, at the top or the left, to `EndColor`, in place of its own
/// colour.
class MyGradient : public Component, public MeshEffect {
public:
    ENGINE_NESTED_ENUM(Type, Vertical, Horizontal);

    Type GradientType = Type::Vertical;
    /// Shifts the gradient up or to the right, as a share of the graphic's extent.
    float Offset = 0;
    Color StartColor = Color::White;
    Color EndColor = Color::Black;

    void ModifyMesh(std::span<Vertex> vertices) override;

    ENGINE_TYPE(MyGradient, Component, (GradientType, Offset, StartColor, EndColor))
};

}  // namespace Orvik
