/*
 * Exercises small editor helpers directly: a test fills in an object's fields, calls its method as
 * an editor button would, and reads the result back. The fixture only boots the framework, and
 * each test creates or loads its own sample object.
 */
#include "devtools/samples/editing_aids.h"
#include "devtools/samples/editing_samples.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "support/framework/framework_test.h"

namespace Orvik {
namespace {

using ::testing::ElementsAre;

class SamplesTest : public FrameworkTest {
protected:
    void SetUp() override { Boot(); }
};

TEST_F(SamplesTest, ACellTakesTheLastConditionThatItReaches) {
    EditorAssets assets;
    EXPECT_EQ(assets.GetIndex(5), 0);
    EXPECT_EQ(assets.GetColor(5), assets.blankColor);
    assets.colorConditions = {{0, Color::Red}, {10, Color::Green}, {20, Color::Blue}};
    // A threshold counts from its own value on, so 10 already gives index 1, and 25 passes all
    // three and gives 2. A value below the first threshold, such as -1, falls back to index 0.
    for (const auto& [value, index] : std::vector<std::pair<int, int>>{{5, 0}, {10, 1}, {25, 2}, {-1, 0}}) {
        EXPECT_EQ(assets.GetIndex(value), index) << value;
    }
    EXPECT_EQ(assets.GetColor(12), Color::Green);
}

TEST_F(SamplesTest, LevelsAreEditedThroughACopy) {
    Orvik::Test::SaveLoadLevelDatabaseSample levels;
    levels.tempLevel.point = Point(1, 2);
    levels.SaveLevel2(0);
    levels.tempLevel.point = Point(3, 4);
    levels.SaveLevel2(0);
    // The second save to 0 replaced the first. Index 1 equals the count at this point, so it
    // appends, whereas 3 would leave a gap after two levels and throws.
    levels.SaveLevel2(1);
    levels.LoadLevel2(0);
    EXPECT_EQ(levels.Count(), 2);
    EXPECT_EQ(levels.tempLevel.point, Point(3, 4));
    EXPECT_THROW(levels.SaveLevel2(3), std::out_of_range);
    EXPECT_THROW(levels.LoadLevel2(2), std::out_of_range);
}

TEST_F(SamplesTest, TheEditorAidsBuildASquareAndDealOutChildren) {
    const Ref<Node> node = Load(R"({"name": "Tools",
        "components": {"MeshRenderer": {}, "SquareMeshCreator": {"meshFilter": ":MeshRenderer", "scale": 2},
                       "CopyScript": {"source": "Source", "targets": ["First", "Second"]}},
        "children": [{"name": "Source", "children": [{"name": "A"}, {"name": "B"}]}, {"name": "First"}, {"name": "Second"}]})");
    node->GetComponent<SquareMeshCreator>()->Test();
    const Mesh& mesh = *node->GetComponent<MeshRenderer>()->mesh;
    EXPECT_EQ(mesh.AssetName(), "Procedural Grid");
    EXPECT_EQ(mesh.vertices.at(3), Vec3(10, 0, 10));
    EXPECT_THAT(mesh.triangles, ElementsAre(0, 2, 1, 1, 2, 3));

    node->GetComponent<CopyScript>()->Test();
    // Both targets need their own A and B. Moving the children of the source instead of copying
    // them would leave one target without any.
    EXPECT_EQ(node->Find("First/B")->Parent(), node->Find("First"));
    EXPECT_EQ(node->Find("Second/A")->Parent(), node->Find("Second"));
}

}  // namespace
}  // namespace Orvik
