#pragma once

#include "foundation/prelude.h"

namespace Engine {
class Canvas;
}  // namespace Engine

namespace Orvik {

class RxBezierMove;

/// Shapes the path of the `RxBezierMove` beside it: put the node somewhere, then say what that place is.
class RxBezierMoveTest : public Component {
public:
    /// A stroke of the preview, in the parent's space.
    struct Line {
        Vec3 from;
        Vec3 to;
        Color color;
    };

    /// With `move` the node is held at this share of its flight.
    float progress = 0;
    bool move = false;
    /// These have no effect.
    Ref<Canvas> canvas;
    int test = 0;
    int test1 = 0;
    int test2 = 0;

    /// These two put the node at the start and at the end of the flight.
    void Init();
    void TargetPosition();

    void NextAnchor();
    void NextPreAnchor();
    void ResetPreAnchor();
    void SetLocalPoint();
    void SetScale();

    std::vector<Line> GizmoLines() const;

protected:
    void OnUpdate() override;

private:
    RxBezierMove& Mover() const;

    ENGINE_TYPE(RxBezierMoveTest, Component, (progress, move, canvas, test, test1, test2))
};

}  // namespace Orvik
