#include "game/templates/pouring/pour_controller.h"

namespace Orvik {

ENGINE_REGISTER(PourController);
ENGINE_REGISTER_METHODS(PourController, SetDegreeT, UpdateDegree);

void PourController::SetDegreeT(float tilt) {
    degreeT.Set(tilt);
    UpdateDegree();
}

void PourController::UpdateDegree() {
    constexpr float kFullTilt = 5;
    const float tilt = degreeT.Value();
    widthScaleApply.Apply(tilt / kFullTilt);
    spriteSizeAndAnchor.Apply(tilt);
    localMoveTransform->SetLocalPosition(Vec3(Lerp(Vec2(0), localMove, tilt), 0));

    // Measured from the step, so that a tilt of exactly 5 is the end of the last step and not its start.
    const int step = FloorToInt(Clamp(tilt, 0, kFullTilt - 1));
    rotateTransform->SetLocalEulerAngles({0, 0, -BetweenSteps(pourDegree, step, tilt - step)});
    anchorCenterOfRotateObject.AnchorX();
}

void PourController::OnUpdate() {
    constexpr float kTenths = 10;
    if (testRotate) SetDegreeT(testRotateValueX10 / kTenths);
    if (!testFilling) return;
    spriteSizeAndAnchor.fillUpRenderer->GetNode().SetActive(true);
    spriteSizeAndAnchor.UpdateWaveFill(testFillValues, testFillValueT / kTenths);
}

}  // namespace Orvik
