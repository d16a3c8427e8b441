/*
 * Lays tubes out in up to three centred rows and sizes the camera to fit. The screen's aspect
 * picks one of two layout lists, in which the entry for n tubes sits at index n - 1. The chosen
 * layout is copied into currentTest, which can be adjusted, applied and saved back.
 */
#include "game/rings/board/camera_setup.h"

#include "engine/render/camera.h"

namespace Brannoc {

ENGINE_REGISTER(CameraSetupData, CameraSetup);

namespace {

constexpr float kTallBelowAspect = 0.51f;

}  // namespace

// Returns a reference, so SaveCurrent changes the list itself. The aspect is read at each call.
std::vector<CameraSetupData>& CameraSetup::Data() {
    return Camera::Main()->Aspect() < kTallBelowAspect ? data2310 : data169;
}

// A tube count needs an entry in both lists and enough items to show, so the shortest of the three
// sets the limit.
int CameraSetup::MaxTubes() const { return std::min({Count(data169), Count(data2310), Count(items)}); }

void CameraSetup::Setup(int nTube, bool /*active*/) {
    currentTest = Data().at(nTube - 1);
    TestSetup(currentTest);
}

// Takes only the row counts from the stored layout; camera size, spacing and height stay as they
// are in currentTest.
void CameraSetup::SetupKeepPosition(int nTube) {
    const CameraSetupData& rows = Data().at(nTube - 1);
    currentTest.row0 = rows.row0;
    currentTest.row1 = rows.row1;
    currentTest.row2 = rows.row2;
    TestSetup(currentTest);
}

void CameraSetup::TestSetup(const CameraSetupData& input) {
    targetCamera->orthographicSize = input.cameraSize;
    const std::vector<Vec3> positions = GetPositions(input);
    // Items beyond the layout are hidden, so those left from a larger one disappear.
    for (int i = 0; i < Count(items); ++i) items[i]->SetActive(i < Count(positions));
    for (int i = 0; i < Count(positions); ++i) items.at(i)->SetLocalPosition(positions[i]);
}

void CameraSetup::SaveCurrent() {
    std::vector<CameraSetupData>& layouts = Data();
    const int tubes = currentTest.TubeCount();
    // Growing from 3 entries to 5 fills both new ones with the current layout, so index 3 holds a
    // 5-tube placeholder until its own is saved.
    if (Count(layouts) < tubes) layouts.resize(tubes, currentTest);
    layouts.at(tubes - 1) = currentTest;
}

std::vector<Vec3> CameraSetup::GetPositions(const CameraSetupData& input) {
    std::vector<Vec3> positions;
    float y = input.addY;
    for (const int count : {input.row0, input.row1, input.row2}) {
        // Centres the row on x = 0: 3 tubes spaced 2 apart start at -2 and stand at -2, 0 and 2. A
        // row of 0 adds nothing but still moves y down.
        const float left = -input.space.x * static_cast<float>(count - 1) / 2;
        for (int i = 0; i < count; ++i) positions.emplace_back(left + input.space.x * static_cast<float>(i), y, 0);
        y -= input.space.y;
    }
    return positions;
}

}  // namespace Brannoc
