/*
 * Feeds values to progress displays and reads back what they drew: image fill, label text,
 * position, material or lit segments. A display takes a fraction, or a count against targets set
 * beforehand. A change applies at once or runs over time, which is why some tests advance the
 * clock and read a midpoint. The level model at the end is plain data and needs no booted
 * framework.
 */
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "shell_test.h"
#include "support/engine/vector_matchers.h"
#include "ui/progress/fraction_displays.h"
#include "ui/progress/integer_displays.h"
#include "ui/progress/progress_level_model.h"

namespace Orvik {
namespace {

class ProgressTest : public FrameworkTest {
protected:
    void SetUp() override { Boot(); }

    /// Loads displays onto a node that has an image and a label.
    template <class T>
    Ref<T> Display(std::string_view components) {
        node =
            Load(fmt::format(R"({{"name": "Bar", "components": {{"Image": {{}}, "Label": {{}}, {}}}}})", components));
        return node->GetComponent<T>();
    }
    float Fill() const { return node->GetComponent<Image>()->fillAmount; }
    std::string Text() const { return node->GetComponent<Label>()->text; }

    Ref<Node> node;
};

TEST_F(ProgressTest, AFillRoundsItsPercentageHalfToEvenAndCapsIt) {
    const auto bar = Display<ProgressScript>(R"("ProgressScriptFill": {"fillImg": ".", "textPerfect": "."})");
    // 0.125 makes 12.5 percent, which rounds to the even 12. At 1.5 the text stops at 100% while
    // the fill amount keeps the raw value.
    for (const auto& [value, text] : {std::pair{0.995f, "100%"}, {0.125f, "12%"}, {1.5f, "100%"}}) {
        bar->OnChanged(value);
        EXPECT_EQ(Fill(), value);
        EXPECT_EQ(Text(), text);
    }
}

TEST_F(ProgressTest, ASpeedCapsARiseButNotAFall) {
    const auto bar = Display<ProgressScript>(
        R"("ProgressScriptFill": {"fillImg": ".", "useSpeed": [true, 1], "tweenBackward": true})");
    // Sets the start without travelling. The rise of 0.8 at speed 1 would take 0.8 seconds but is
    // held to 0.5, so 0.25 seconds is halfway, 0.6. The fall below takes the full 0.8 seconds and
    // is at 0.6 after 0.4.
    bar->Trigger(0.2f);
    bar->OnChanged(1);
    RunSeconds(0.25f);
    EXPECT_NEAR(Fill(), 0.6f, 0.03f);
    RunSeconds(0.3f);
    bar->OnChanged(0.2f);
    RunSeconds(0.4f);
    EXPECT_NEAR(Fill(), 0.6f, 0.03f);
}

TEST_F(ProgressTest, AnInstantValueEndsATimedChange) {
    const auto bar = Display<ProgressScript>(R"("ProgressScriptFill": {"fillImg": "."})");
    bar->OnChangedTween(1, 1);
    RunSeconds(0.5f);
    // Must stop the running change, which would otherwise carry on to 1.
    bar->OnChanged(0.1f);
    RunSeconds(1);
    EXPECT_EQ(Fill(), 0.1f);
}

TEST_F(ProgressTest, AReversedToggleHeadsForTheOtherEnd) {
    const auto tween =
        Display<ProgressScript>(R"("ProgressScriptTween": {"to": [10, 0, 0], "toReverse": [0, -10, 0]})");
    tween->TriggerToggle(2, false);
    EXPECT_THAT(node->LocalPosition(), IsAbout(Vec3(10, 0, 0)));
    tween->TriggerToggle(0.5f, true);
    EXPECT_THAT(node->LocalPosition(), IsAbout(Vec3(0, -5, 0)));
}

TEST_F(ProgressTest, MaterialDisplaysLeaveASharedMaterialAlone) {
    const auto scroll = Display<ProgressScript>(R"("MeshRenderer": {"material": {}},
        "ProgressScriptTextureOffset": {"rdr": ".", "fromToX": [0, 2], "others": [":ProgressFillMaterial"]},
        "ProgressFillMaterial": {"meshRenderer": ".", "propertyName": "grey"})");
    const auto renderer = node->GetComponent<Renderer>();
    // Taken before the first change, while the renderer still holds the shared material. Both
    // displays then have to write to one and the same copy, since both results are read from it.
    const auto shared = renderer->material;
    scroll->OnChanged(0.25f);
    EXPECT_EQ(renderer->material->textureOffset.x, 0.5f);
    EXPECT_EQ(renderer->material->grey, 0.25f);
    EXPECT_EQ(shared->textureOffset.x + shared->grey, 0);
}

TEST_F(ProgressTest, ACountRisesInWholeStepsFallsAtOnceAndIsFullWithoutATarget) {
    const auto count = Display<ProgressScriptInt>(R"("ProgressScriptIntText": {"textMesh": ".", "progresses": ["."]},
                                                     "ProgressScriptFill": {"fillImg": "."})");
    count->SetTarget(2);
    count->OnChangedTween(2, 1);
    // Three quarters of the way to 2 is 1.5: the text shows the whole steps reached, 1, while the
    // linked fill follows the exact 0.75.
    RunSeconds(0.75f);
    EXPECT_EQ(Text(), "1/2");
    EXPECT_NEAR(Fill(), 0.75f, 0.02f);
    count->OnChangedTween(0, 1);
    RunSeconds(1);
    EXPECT_EQ(Text(), "0/2");

    // A target of 0 leaves nothing to divide by, so it counts as complete.
    count->SetTarget(0);
    count.As<ProgressScriptIntText>()->displayType = ProgressScriptIntText::DisplayFormatEnum::Percent;
    count->OnChanged(0);
    EXPECT_EQ(Fill(), 1);
    EXPECT_EQ(Text(), "100%");
}

TEST_F(ProgressTest, AMilestoneStaysCurrentUntilItIsClaimed) {
    const auto bar = Display<ProgressIntArrayScript>(R"("ProgressIntArrayScript": {"txtFragmentProgress": "."})");
    bar->SetTargets({10, 30, 60});
    bar->OnChanged(35);
    EXPECT_EQ(Text(), "35/10");
    // While nothing is claimed the first milestone stays current, hence 35/10. With two claimed
    // the third counts from the second: 35 - 30 = 5 of 60 - 30 = 30.
    bar->SetClaimed({true, true});
    bar->OnChanged(35);
    EXPECT_EQ(bar->CurrentIndex(), 2);
    EXPECT_EQ(Text(), "5/30");
}

TEST_F(ProgressTest, SegmentsAreReusedAndLitUpToTheValue) {
    node = Load(R"({"name": "Row", "components": {"ProgressIntPrefabBar": {"poolItem": "Cell", "container": "."}},
        "children": [{"name": "Cell", "components": {"PlainToggle": {}, "PlainToggle#2": {},
            "PoolItemGeneric": {"toggles": [":PlainToggle"], "togglesIsLast": [":PlainToggle#2"]}}}]})");
    const auto bar = node->GetComponent<ProgressScriptInt>();
    bar->SetTarget(4);
    bar->SetTarget(3);
    bar->OnChanged(0);
    std::string states;
    // Two digits per shown cell: whether it is lit, then whether it is the last. Value 0 lights
    // the first cell, giving 10, 00 and 01; the fourth cell is kept for reuse and adds no digits.
    for (const auto& toggle : node->GetComponentsInChildren<PlainToggle>())
        states += toggle->CurrentValue() ? '1' : '0';
    EXPECT_EQ(states, "100001");
    EXPECT_EQ(node->ChildCount(), 4);
}

TEST(ProgressLevelModelTest, PointsBecomeLevelsUpToTheLastCondition) {
    ProgressLevelModel model{.conditions = {10, 20}};
    EXPECT_FALSE(model.AddValue(9));
    // 9 + 6 = 15 passes the 10 and leaves 5 towards the next 20. AddValue returns whether a level
    // was gained.
    EXPECT_TRUE(model.AddValue(6));
    EXPECT_EQ(model.GetFragmentProgressString(), "5/20");
    EXPECT_EQ(model.GetCurrentProgressRemain(), 15);
    EXPECT_TRUE(model.AddValue(20));
    EXPECT_EQ(model.currentLevel, 2);
    EXPECT_EQ(model.GetFragmentProgressString(), "COMPLETE");
    EXPECT_EQ(ProgressLevelModel().GetCurrentProgress(), 1);
}

}  // namespace
}  // namespace Orvik
