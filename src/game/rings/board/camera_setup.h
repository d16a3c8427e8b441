#pragma once

#include "game/rings/prelude.h"

namespace Engine {
class Camera;
}

namespace Brannoc {

/// Where some number of tubes stand: in up to three centred rows, from the top.
struct CameraSetupData {
    int row0 = 0;
    int row1 = 0;
    int row2 = 0;
    /// Between neighbours, and between rows.
    Vec2 space{0};
    /// The height of the first row.
    float addY = 0;
    float cameraSize = 0;

    int TubeCount() const { return row0 + row1 + row2; }

    ENGINE_RECORD(CameraSetupData, (row0, row1, row2, space, addY, cameraSize))
};

/// Places the slots that tubes stand on and sizes the camera, by the number of tubes and the shape of the screen.
class CameraSetup : public Component {
public:
    /// The layout that was applied last.
    CameraSetupData currentTest;
    Ref<Camera> targetCamera;
    /// The layouts for one tube, two tubes and so on: for wider screens, and for taller ones.
    std::vector<CameraSetupData> data169;
    std::vector<CameraSetupData> data2310;
    std::vector<Ref<Node>> items;

    std::vector<CameraSetupData>& Data();
    /// The most tubes that every screen has a layout for.
    int MaxTubes() const;

    /// These two raise `std::out_of_range` for a number without a layout.
    void Setup(int nTube, bool active = false);
    /// Changes the rows only.
    void SetupKeepPosition(int nTube);
    void TestSetup(const CameraSetupData& input);
    /// An authoring aid: stores `currentTest` as the layout for its number of tubes.
    void SaveCurrent();

    /// Row by row, from the left.
    static std::vector<Vec3> GetPositions(const CameraSetupData& input);

    ENGINE_TYPE(CameraSetup, Component, (currentTest, targetCamera, data169, data2310, items))
};

}  // namespace Brannoc
