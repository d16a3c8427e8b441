/*
 * Checks two sets of scene helpers: buttons that repaint meshes or switch off their shadows, and a
 * script that numbers claim buttons. Each test loads a small tree from JSON whose paths and names
 * tie the helpers to their targets. Objects outside the target are included to show how far each
 * helper reaches.
 */
#include "devtools/buttons/scene_tools.h"

#include "economy/rewards/claim_scripts.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/label.h"
#include "support/framework/framework_test.h"

namespace Orvik {
namespace {

using SceneToolsTest = FrameworkTest;

TEST_F(SceneToolsTest, TheMeshButtonsReachWhatTheySay) {
    // Tile is a child of the target Board and must be painted with it. Sky lies outside, so it
    // keeps its material but still loses its shadows, since that button has no target.
    Load(R"([{"name": "Board", "components": {"MeshRenderer": {}}, "children": [
                {"name": "Tile", "components": {"MeshRenderer": {}}}]},
             {"name": "Sky", "components": {"MeshRenderer": {}}},
             {"name": "Paint", "components": {"Button": {}, "ChangeAllMeshMaterial": {"material": {}, "target": "/Board"}}},
             {"name": "Shadows", "components": {"Button": {}, "TurnOffShadowButton": {}}}])");
    RunFrames();
    const std::shared_ptr<Material> paint = Find<ChangeAllMeshMaterial>()->material;
    // With a null paint the equality checks below could pass on renderers that never received a
    // material.
    ASSERT_TRUE(paint);
    Find<Button>("Paint")->Click();
    EXPECT_EQ(Find<MeshRenderer>("Board")->material, paint);
    EXPECT_EQ(Find<MeshRenderer>("Tile")->material, paint);
    EXPECT_NE(Find<MeshRenderer>("Sky")->material, paint);

    Find<Button>("Shadows")->Click();
    for (const char* node : {"Board", "Tile", "Sky"}) {
        // Fails if either flag is still on, so both casting and receiving must be off.
        EXPECT_FALSE(Find<MeshRenderer>(node)->castShadows || Find<MeshRenderer>(node)->receiveShadows) << node;
    }
}

TEST_F(SceneToolsTest, ClaimButtonsAreNumberedFromTheFirst) {
    Boot();
    Load(R"({"name": "Row", "components": {
            "TestOverrideProductScript": {"add": 5, "paramter2": true, "claims": ["A", "B"]}},
        "children": [
            {"name": "A", "components": {"ClaimProductView": {"products": [["Gold", 10]]}},
             "children": [{"name": "Text", "components": {"Label": {}}}]},
            {"name": "B", "components": {"ClaimProductView": {"products": [["Gold", 10], ["Diamond", 1]]}}}]})");
    // Numbers the claims in list order from add: A gets 5 + 0 and B gets 5 + 1. The flag picks
    // parameter2 as the field to fill, so parameter stays 0, and the label below A shows the same
    // 5.
    Find<TestOverrideProductScript>()->UpdateData();
    const auto& a = Find<ClaimProductView>("A")->products;
    const auto& b = Find<ClaimProductView>("B")->products;
    EXPECT_EQ(Find<Label>("Text")->text, "5");
    EXPECT_EQ(a[0].parameter2, 5);
    EXPECT_EQ(b[0].parameter2, 6);
    EXPECT_EQ(b[1].parameter2, 0) << "only the first product";
    EXPECT_EQ(a[0].parameter, 0);
}

}  // namespace
}  // namespace Orvik
