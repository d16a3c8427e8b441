/*
 * Loads a node described in JSON, lets its preset components run and checks what they wrote to the
 * node, its camera, layout or label. Many of them hold entries keyed by the screen's aspect, width
 * divided by height, and apply the one that lies nearest. Device facts have to be set before the
 * node is loaded, as components act on them while loading. Other cases cover presets picked by
 * index, camera blends and the choice of language.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/layout/fitters.h"
#include "shell_test.h"
#include "support/engine/vector_matchers.h"
#include "ui/localization/localize_text_mesh.h"
#include "ui/presets/canvas_presets.h"
#include "ui/presets/player_camera.h"
#include "ui/presets/resolution_adjusters.h"
#include "ui/presets/scene_setting.h"
#include "ui/presets/transform_by_resolution.h"
#include "ui/screens/base_screen.h"

namespace Orvik {
namespace {

/// The screen's aspect is 0.5625 unless a test changes it.
class PresetsTest : public FrameworkTest {
protected:
    // Boots on the first call; later calls in the same test add another Subject to the running
    // framework. The doubled braces are literal braces to fmt.
    Ref<Node> With(std::string_view components) {
        if (!RootView::rootView()) Boot();
        const Ref<Node> node = Load(fmt::format(R"({{"name": "Subject", "components": {{{}}}}})", components));
        RunFrames();
        return node;
    }
};

TEST_F(PresetsTest, TheNearestEntryWinsAndOfTwoTheEarlier) {
    device.facts.screenSize = {625, 1000};
    // The aspect is 625 / 1000 = 0.625. Entries 0.75 and 0.5 are both 0.125 away, so loading takes
    // the earlier one, x = 2. SetPos goes by the comparisons instead: 0.625 is neither less than
    // 0.2 nor greater than 0.75 but is at least 0.5, so x = 3.
    const auto node = With(R"("AnchorPositionByResolution": {"conditions": [
        [0.2, "Less", [1, 0, 0]], [0.75, "Greater", [2, 0, 0]], [0.5, "GreaterOrEqual", [3, 0, 0]]]})");
    const auto presets = node->GetComponent<AnchorPositionByResolution>();
    EXPECT_EQ(node->AnchoredPosition().x, 2);
    presets->SetPos();
    EXPECT_EQ(node->AnchoredPosition().x, 3);

    presets->AddCurrent();
    node->SetAnchoredPosition({4, 0});
    // The first call added an entry for 0.625; this one overwrites it, so the count stays at 4.
    presets->AddCurrent();
    ASSERT_EQ(Count(presets->conditions), 4);
    EXPECT_EQ(presets->conditions[3].anchoredPosition.x, 4);
}

TEST_F(PresetsTest, OnlyScalesIgnoreAFarEntry) {
    // An entry at aspect 2 is 1.4375 away from the screen's 0.5625: too far for the scale, yet the
    // size takes it. The entry at 1.5 below is 0.9375 away and does set a scale.
    const auto node = With(R"("ScaleByResolution": {"conditions": [[2, [3, 3, 3]]]},
                              "DeltaSizeByResolution": {"conditions": [[2, [7, 8]]]})");
    EXPECT_EQ(node->LocalScale().x, 1);
    EXPECT_EQ(node->SizeDelta().y, 8);
    EXPECT_EQ(With(R"("ScaleAndAnchorByResolution": {"conditions": [[1.5, [3, 3, 3]]]})")->LocalScale().x, 3);
}

TEST_F(PresetsTest, AScalerCascadesAndTellsItsTogglesLater) {
    // The camera component is disabled, so 9 and 2 arrive through the scaler's list of others. The
    // toggle changes a moment later, so it is read before and after a wait.
    const auto node = With(R"("CanvasScaler": {}, "PlainToggle": {}, "Camera": {},
        "CanvasScalerByResolution": {"applyOnAwake": true, "conditions": [[0.5, 0.25]], "copyPos": ["."],
                                     "others": [":CameraSizeByResolution"]},
        "CameraSizeByResolution": {"enabled": false, "usePos": true, "conditions": [[0.5, 9, 2]]})");
    EXPECT_EQ(node->GetComponent<CanvasScaler>()->matchWidthOrHeight, 0.25f);
    EXPECT_EQ(node->GetComponent<Camera>()->orthographicSize, 9);
    EXPECT_EQ(node->LocalPosition().y, 2);
    EXPECT_FALSE(node->GetComponent<PlainToggle>()->CurrentValue());
    RunSeconds(0.15f);
    EXPECT_TRUE(node->GetComponent<PlainToggle>()->CurrentValue());
}

TEST_F(PresetsTest, AScreenBringsItsOwnScalerPresetsOrGetsThoseOfTheCanvas) {
    Configure("PlayScreen", R"({"CanvasScalerByResolution": {"conditions": [[0.5, 1]]}})");
    Boot();
    ScreenRoot& host = BaseFrameworkView::ScreenRoot();
    host.canvasScaler = Make<CanvasScaler>();
    host.canvas->GetNode().AddComponent<CanvasScalerByResolution>()->conditions = {{0.5f, 0.5f}};
    Find<BaseScreen>("PlayScreen")->Show(false);
    EXPECT_EQ(host.canvasScaler->matchWidthOrHeight, 1);
    // HomeScreen has no preset of its own, so the canvas's entry replaces the 1 that PlayScreen
    // left behind.
    Find<BaseScreen>("HomeScreen")->Show(false);
    EXPECT_EQ(host.canvasScaler->matchWidthOrHeight, 0.5f);
}

TEST_F(PresetsTest, AdjustersApplyWhenAskedAndRecordWhatTheyFind) {
    const auto node = With(R"("GridLayout": {},
        "GridLayoutSizeByResolution": {"conditions": [{"aspect": 0.5, "cellSize": [30, 40]}]},
        "NotchAdjustByResolution": {"NotchTop": ".", "Conditions": [{"aspect": 0.45, "NotchRate": 0.1}]})");
    EXPECT_EQ(node->GetComponent<GridLayout>()->cellSize.x, 100);
    for (const auto& adjuster : node->GetComponents<BaseAdjustByResolution>()) {
        // Applying sets the value of the one entry; the first AddOrAdjust then stores it under
        // 0.5625 and the second updates that entry, hence two. A NotchRate of 0.1 puts the lower
        // anchor at 1 - 0.1 = 0.9.
        adjuster->ApplyNearestCondition();
        adjuster->AddOrAdjust();
        adjuster->AddOrAdjust();
        EXPECT_EQ(adjuster->Count(), 2);
    }
    EXPECT_EQ(node->GetComponent<GridLayoutSizeByResolution>()->conditions.back().cellSize.x, 30);
    EXPECT_EQ(node->GetComponent<NotchAdjustByResolution>()->Conditions.back().NotchRate, 0.1f);
    EXPECT_THAT(node->AnchorMin(), IsAbout(Vec2(0, 0.9f)));
}

TEST_F(PresetsTest, PresetsJumpOrTravel) {
    const auto node = With(R"("Camera": {"orthographic": false}, "SceneSetting": {"cameraSettings": "."},
        "TransformByResolution": {"sourceCamera": ".", "scale": false, "listPresets": [{}, {"list": [
            {"position": [1, 0, 0], "camSize": 60}, {}, {"position": [11, 0, 0], "camSize": 45}]}]})");
    const auto presets = node->GetComponent<TransformByResolution>();
    node->GetComponent<SceneSetting>()->ApplyPreset(1);
    EXPECT_EQ(node->LocalPosition().x, 1);
    // An index past the end takes the last entry, but currentIndex keeps the number asked for.
    presets->ApplyPreset(9);
    EXPECT_EQ(node->LocalPosition().x, 11);
    EXPECT_EQ(presets->currentIndex, 9);

    // The three numbers are start entry, end entry and seconds. 0.5 and 2.5 come down to entries 0
    // and 2, so x runs from 1 to 11 and is about 6 halfway; the field of view, then near 52.5, is
    // set in whole numbers.
    const Subscription move = presets->IoTween({0.5f, 2.5f, 1}).Subscribe();
    RunSeconds(0.5f);
    EXPECT_NEAR(node->LocalPosition().x, 6, 0.2f);
    EXPECT_EQ(node->GetComponent<Camera>()->fieldOfView, 52);
    RunSeconds(0.6f);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(node->GetComponent<Camera>()->fieldOfView, 45);
    // Entry 3 is one past the end, so this move is over at once.
    EXPECT_FALSE(presets->IoTween({0, 3, 1}).Subscribe().IsActive());
    presets->IoTween({2, 0, 0}).Subscribe();
    EXPECT_EQ(node->LocalPosition().x, 1);
    EXPECT_EQ(node->GetComponent<Camera>()->fieldOfView, 60);
}

TEST_F(PresetsTest, ASceneSettingBringsBackWhatItRecorded) {
    const auto node = With(R"("SceneSetting": {"targets": [{"target": "."}]})");
    node->SetLocalPosition({1, 2, 3});
    node->GetComponent<SceneSetting>()->AddPresetTo(2);
    node->SetLocalPosition(Vec3(0));
    node->SetActive(false);
    node->GetComponent<SceneSetting>()->ApplyPreset(2);
    EXPECT_TRUE(node->ActiveSelf());
    EXPECT_THAT(node->LocalPosition(), IsAbout(Vec3(1, 2, 3)));
}

TEST_F(PresetsTest, APlayerCameraBlendsAlongItsChainAndHoldsASinglePose) {
    const auto player = With(R"("Camera": {}, "PlayerCamera": {"cam": ".", "conditions": [{"aspect": 0.5, "settings": [
        {"fieldOfView": 40}, {"fieldOfView": 50}, {"fieldOfView": 70}]}]})")
                            ->GetComponent<PlayerCamera>();
    // Place 1.5 lies midway between the second and third settings, (50 + 70) / 2 = 60; places off
    // either end stay at the end setting.
    for (const auto& [place, fieldOfView] : {std::pair{1.5f, 60.0f}, {-3, 40}, {7, 70}}) {
        player->progress.Set(place);
        EXPECT_FLOAT_EQ(player->cam->fieldOfView, fieldOfView);
    }
    player->conditions[0].settings.resize(1);
    player->SetProgress(0.5f);
    EXPECT_EQ(player->cam->fieldOfView, 40);
}

TEST_F(PresetsTest, OnlyACutOutOrAWideScreenReshapesAnything) {
    constexpr auto kAdapters =
        R"("NotchFixer": {"whenHavingNotch": {"anchorPosition": [0, -90]}}, "WideScreenAdjuster": {})";
    const auto plain = With(kAdapters);
    EXPECT_EQ(plain->AnchoredPosition().y, 0);
    EXPECT_FALSE(plain->GetComponent<AspectFitter>());

    device.facts.screenSize = {750, 1000};
    // The safe area stops 50 short of the screen's 1000, which counts as a cut-out. The aspect is
    // now 0.75, and 0.5625 / 0.75 gives the scale of 0.75.
    device.facts.safeArea = Rect{{0, 0}, {750, 950}};
    const auto adapted = With(kAdapters);
    EXPECT_EQ(adapted->AnchoredPosition().y, -90);
    EXPECT_EQ(adapted->GetComponent<AspectFitter>()->aspectRatio, 0.5625f);
    EXPECT_THAT(adapted->LocalScale(), IsAbout(Vec3(0.75f, 0.75f, 0)));
}

TEST_F(PresetsTest, ALabelSpeaksTheDeviceLanguageAndFallsBackToTheDefault) {
    device.facts.language = Language::French;
    const auto text = With(R"("Label": {}, "LocalizeTextMesh": {"target": ".",
        "defaultItem": {"message": "Tap", "otherMessages": ["Move", "Done"]},
        "localizeItems": [{"language": "French", "font": "Dosis-ExtraBold.otf", "message": "Touchez", "otherMessages": ["Bougez"]},
                          {"language": "German", "message": "Tippen"}]})")
                          ->GetComponent<LocalizeTextMesh>();
    EXPECT_EQ(text->target->text, "Touchez");
    EXPECT_GT(text->target->Layout().Size().x, 0);
    // Message 0 is the main text and 1 the first of the others. French has no message 2, so the
    // default's is shown; 9 is past the default's end too and gets its last one.
    for (const auto& [message, shown] : {std::pair{1, "Bougez"}, {2, "Done"}, {9, "Done"}}) {
        text->ApplyCurrentLanguage(message);
        EXPECT_EQ(text->target->text, shown);
    }
}

}  // namespace
}  // namespace Orvik
