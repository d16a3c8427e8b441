#pragma once

#include "game/templates/pouring/pour_parts.h"

namespace Orvik {

/// Poses a bottle of layered liquid for one tilt.
class PourController : public Component {
public:
    /// Editing aids, which pose it every frame from values in tenths.
    bool testRotate = false;
    float testRotateValueX10 = 10;
    bool testFilling = false;
    std::vector<int> testFillValues;
    float testFillValueT = 10;

    Ref<Node> localMoveTransform;
    Ref<Node> rotateTransform;
    /// Covered during the first step of the tilt.
    Vec2 localMove{0};
    /// From 0, upright, to 5, poured out.
    Reactive<float> degreeT;
    /// The angle at each whole tilt.
    std::vector<float> pourDegree;
    AnchorCenterOfRotateObject anchorCenterOfRotateObject;
    ScaleApply widthScaleApply;
    SpriteSizeAndAnchor spriteSizeAndAnchor;

    void SetDegreeT(float tilt);
    void UpdateDegree();

protected:
    void OnUpdate() override;

    ENGINE_TYPE(PourController, Component,
                (testRotate, testRotateValueX10, testFilling, testFillValues, testFillValueT, localMoveTransform,
                 rotateTransform, localMove, degreeT, pourDegree, anchorCenterOfRotateObject, widthScaleApply,
                 spriteSizeAndAnchor))
};

}  // namespace Orvik
