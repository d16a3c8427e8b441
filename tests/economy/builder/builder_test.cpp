/*
 * Plays the builder screen through real pointer input: a held button turns stock into progress on
 * the current stage, and finishing a stage unlocks the next one. The fixture prepares the database
 * and nodes, a test calls Open to boot and show the start screen, then Give and Hold drive the
 * building. Results are read from the builder, its saved file and the positions of the pages.
 * Further tests cover the sliding backdrop, the pager and the repair of damaged saves.
 */
#include "core/saves/reactive_player_data.h"
#include "core/saves/session_data.h"
#include "economy/builder/builder_root.h"
#include "economy/builder/builder_stage.h"
#include "economy/builder/stage_pager.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/storage/save_files.h"
#include "foundation/storage/saved_data.h"
#include "game/flow/base_game_controller.h"
#include "support/framework/framework_test.h"
#include "ui/screens/base_screen.h"
#include "ui/screens/screen_root.h"

namespace Orvik {
namespace {

using testing::ElementsAre;

class BuilderTest : public FrameworkTest {
protected:
    // The three stages need 5 + 5 = 10, 40 + 60 = 100 and 30 + 30 = 60 units. This is set up
    // before Open boots the game, so a test can still add configuration or write a save file
    // first.
    BuilderTest() {
        SetDatabase("BuilderDatabase", R"({"stages": [[5, 5], [40, 60], [30, 30]]})");
        AddNode("HomeScreen", R"({"name": "Site", "prefab": "builder/site"})");
        Configure("HomeScreen", R"({"HomeScreen": {"dependencies": ["Site"]}})");
        Configure("Game", R"({"DummyBaseGameController": {"builderRoot": "#Site"}})");
    }

    void Open() {
        Boot();
        BaseFrameworkView::ScreenRoot().ShowStartScreen();
        RunFrames(3);
    }

    // Presses the build button for the given time. The position is read once, so press and release
    // hit the same point, and the two frames afterwards let the release be handled before a test
    // looks at the result.
    void Hold(float seconds) {
        const Vec2 button(NodeNamed("Build")->Position());
        Input::FeedPointerDown(button);
        RunSeconds(seconds);
        Input::FeedPointerUp(button);
        RunFrames(2);
    }

    // Adds to stock 0, the one stock that appears in the saved file of these tests.
    static void Give(int material) { BaseFrameworkView::BaseGameController().AddStock(0, material); }
    static BuilderRoot& Builder() { return *Find<BuilderRoot>(); }
    static const std::vector<int>& Built() { return Builder().BuilderPlayerData().stages; }
};

TEST_F(BuilderTest, HoldingTheButtonBuildsAStageAndSavesIt) {
    Open();
    Give(70);
    Tap("Next");
    Hold(2);
    // Leaves time for the delayed save, because the file is read below.
    RunSeconds(1);
    Shot(std::filesystem::path(testing::TempDir()) / "builder.png");
    // The 70 units fill the parts in order: 40 complete the first, and the remaining 30 go into
    // the second, which needs 60. The stock is then empty, so nothing more can be filled, and
    // stage 2 stays locked because stage 1 has 70 of 100.
    EXPECT_THAT(Find<BuilderStage>("Stage1")->GetProgressInt(), ElementsAre(40, 30));
    EXPECT_EQ(Find<BuilderStage>("Stage1")->CurrentInprogress(), 1);
    EXPECT_FALSE(Builder().fillable.Value());
    EXPECT_EQ(Builder().GetState(2), LevelSelectState::Locked);
    EXPECT_EQ(SaveFiles::Read("BuilderPlayerData.json"), R"({"stages":[10,70,0],"stocks":{"keys":[0],"items":[0]}})");

    // Stage 1 lacks 30 units, so 45 finish it and leave 15. The session property must show the
    // same rest as the stock that is read after the restart.
    Give(45);
    Hold(0.45f);
    EXPECT_EQ(BaseFrameworkView::SessionData().GetCustomProperty(3).Value(), 15);

    // A finished stage does not wait for the delayed save.
    Restart();
    Open();
    EXPECT_THAT(Built(), ElementsAre(10, 100, 0));
    EXPECT_EQ(Builder().CurrentStock(), 15);
    EXPECT_EQ(Builder().IsFinish(1), UnlockEquipState::Unlocked);
    EXPECT_EQ(Builder().GetState(2), LevelSelectState::Unlocked);
    // Stages 0 and 1 are complete, so the first unfinished one is 2.
    Builder().FocusUnfinishedStage();
    EXPECT_EQ(Builder().CurrentStage(), 2);

    OrvikExtensions::DeleteData();
    EXPECT_FALSE(SaveFiles::Exists("BuilderPlayerData.json"));
}

TEST_F(BuilderTest, CompletingAStageCelebratesEachPartOnce) {
    Open();
    Load(R"([{"name": "Item", "components": {"ActionScriptAddProduct": {"products": [["Gold", 1]]}}},
             {"name": "ItemWhole", "components": {"ActionScriptAddProduct": {"products": [["Gold", 10]]}}},
             {"name": "StageWhole", "components": {"ActionScriptAddProduct": {"products": [["Gold", 100]]}}},
             {"name": "Which", "components": {"ActionScriptSetSharedData": {"change": 7}}}])");
    // The actions have to be attached before the stage is built. Their amounts of 1, 10 and 100
    // use separate digits, so the gold total shows which kind of action ran and how often.
    BuilderStage& stage = *Find<BuilderStage>("Stage1");
    for (const Ref<BuilderItem>& item : stage.items) {
        item->actionOnFinish = {Find<BaseBaseActionScript>("Item")};
        item->actionOnFinishWhole = {Find<BaseBaseActionScript>("ItemWhole")};
    }
    stage.actionOnFinishWhole = {Find<BaseBaseActionScript>("StageWhole")};
    Builder().onAStageFinish = {Find<BaseBaseActionScript>("Which")};

    Give(150);
    Tap("Next");
    Hold(2);
    RunSeconds(1);
    // The stage is already complete here. Holding again must neither use up the 50 units left over
    // nor run the finishing actions a second time.
    Hold(1);
    EXPECT_EQ(stage.Current(), 100);
    // Two parts give 1 each when they finish and 10 each for being whole, and the stage adds 100
    // once, which makes 122.
    EXPECT_EQ(PlayerData().gold.Value(), 2 * 1 + 2 * 10 + 100);
    EXPECT_EQ(BaseFrameworkView::SharedData()[7], 1);
    EXPECT_EQ(Builder().GetState(2), LevelSelectState::Unlocked);
    EXPECT_EQ(Builder().CurrentStock(), 50);
}

TEST_F(BuilderTest, SwipesStopAtTheEndsAndALockedStageTakesNothing) {
    Open();
    Give(50);
    // A swipe to the right asks for the page before the first one, so the pager has to stay at 0.
    Drag({40, 300}, {500, 300});
    EXPECT_EQ(Builder().CurrentStage(), 0);
    // Two swipes reach the last of the three pages. The third must change nothing.
    for (int i = 0; i < 3; ++i) Drag({500, 300}, {40, 300});
    Hold(1);
    EXPECT_EQ(Builder().CurrentStage(), 2);
    // Pages are 1200 apart, so page 2 puts the strip at -2400. The stock is still 50 because stage
    // 1 is unfinished and stage 2 therefore locked.
    EXPECT_EQ(NodeNamed("Pages")->LocalPosition().x, -2400);
    EXPECT_FALSE(CanTap("Next"));
    EXPECT_EQ(Builder().CurrentStock(), 50);
}

TEST_F(BuilderTest, TheBackdropSlidesToThePictureOfAPageAndStaysForAPageWithout) {
    Open();
    const Ref<Node> backdrop = Load(R"({"name": "Backdrop",
        "components": {"UiBackgroundPaging": {"container": ".", "images": ["Far0", "Far1", null]}},
        "children": [{"name": "Far0", "position": [100, 0], "components": {"Image": {}}},
                     {"name": "Far1", "position": [700, 0], "components": {"Image": {}}}]})");
    UiBackgroundPaging& paging = *backdrop->GetComponent<UiBackgroundPaging>();
    // The container moves by the negated position of the picture: Far1 lies at 700, so the
    // backdrop goes to -700, and Far0 at 100 later brings it to -100.
    paging.Set(1);
    EXPECT_EQ(backdrop->LocalPosition().x, -700);

    paging.Move(0, 0.5f, Ease::Linear);
    RunSeconds(0.25f);
    // Halfway through the half second the backdrop must be between both ends. This tells a slide
    // from a jump without depending on the exact frame.
    EXPECT_GT(backdrop->LocalPosition().x, -700);
    EXPECT_LT(backdrop->LocalPosition().x, -100);
    RunSeconds(0.5f);
    EXPECT_EQ(backdrop->LocalPosition().x, -100);

    const int logged = Log::CountOf("there is no page");
    // Page 2 exists but has no picture, while 3 and -1 are outside the list. Together with the Set
    // below, four calls each log one message and leave the backdrop where it is.
    for (const int page : {2, 3, -1}) paging.Move(page, 0, Ease::Linear);
    paging.Set(2);
    RunFrames(2);
    EXPECT_EQ(backdrop->LocalPosition().x, -100);
    EXPECT_EQ(Log::CountOf("there is no page"), logged + 4);
}

TEST_F(BuilderTest, ThePagerTakesItsBackgroundAlongAndSoundsOnlyForAnotherPageWhileShown) {
    Configure("Audio", R"({"AudioSource": {},
        "AudioManager": {"oneShotAudioSourceSound": ".", "soundDictionary": [[1, "coin"]]}})");
    Open();
    Load(R"({"name": "Strip", "components": {"UiBackgroundPaging": {"container": ".", "images": ["A", "B", "C"]}},
        "children": [{"name": "A", "components": {"Image": {}}},
                     {"name": "B", "position": [500, 0], "components": {"Image": {}}},
                     {"name": "C", "position": [1000, 0], "components": {"Image": {}}}]})");
    Paginator3DScript& pager = *Find<Paginator3DScript>();
    pager.soundOnChange = {.value = 1};
    pager.uiBg = Find<UiBackgroundPaging>();
    const auto pageShown = [] {
        return std::pair(NodeNamed("Pages")->LocalPosition().x, NodeNamed("Strip")->LocalPosition().x);
    };

    // Page 0 is already showing, so announcing it again must stay silent.
    pager.OnValueChanged(0);
    RunSeconds(1);
    EXPECT_EQ(TimesPlayed("coin"), 0);
    EXPECT_FALSE(CanTap("Previous"));

    pager.NextHandler();
    RunSeconds(1);
    EXPECT_EQ(TimesPlayed("coin"), 1);
    EXPECT_EQ(pageShown(), std::pair(-1200.0f, -500.0f));
    EXPECT_TRUE(CanTap("Previous"));

    // With another screen in front, the pager still follows the stage and takes its background
    // along, but the count of sounds must stay at 1.
    BaseFrameworkView::ScreenRoot().ShowScreen("PlayScreen", false);
    Builder().currentStage.Set(2);
    RunSeconds(1);
    EXPECT_EQ(TimesPlayed("coin"), 1);
    EXPECT_EQ(pageShown(), std::pair(-2400.0f, -1000.0f));
}

TEST_F(BuilderTest, AShortOrDamagedFileIsCompleted) {
    // An empty list, a list that is too short with a negative entry, and text that is not JSON all
    // end as 10, 0, 0. The first stage is raised to its full 10 units even where the file says 0.
    for (const char* file : {R"({"stages":[]})", R"({"stages":[0,-4]})", "{broken"}) {
        SaveFiles::Write("BuilderPlayerData.json", file);
        Open();
        EXPECT_THAT(Built(), ElementsAre(10, 0, 0)) << file;
        // Ends the session so that the next Open reads the file written in the next round.
        Restart();
    }
}

}  // namespace
}  // namespace Orvik
