/*
 * Plays boards of coloured rings through taps and pours, and compares the rules' values with the
 * rings on screen, their sounds and the star of a finished tube. StartWith() sets up a board and
 * waits for it to settle. Pour() leaves the rings in flight, so a test can look at or interrupt
 * the movement, while PourAndLand() sees it through. The last test starts no board of its own but
 * measures the camera layouts.
 */
#include "animation/core/base_rx_animator.h"
#include "core/events/subject_controller.h"
#include "engine/audio/audio_source.h"
#include "game/rings/board/camera_setup.h"
#include "game/rings/board/donut_view.h"
#include "support/game/game_test.h"

namespace Brannoc {
namespace {

using ::testing::ElementsAre;

class BoardViewsTest : public GameTest {
protected:
    // The extra empty tube goes in after the given ones, and the boards expected from Board() do
    // not list it. Sounds are cleared only after settling, so the counts begin with the test's
    // first move.
    void StartWith(const Rules::Board& board) {
        StartAt(2);
        Level level;
        for (const Rules::Tube& tube : board) level.inputs.emplace_back(Rules::ToSlots(tube));
        level.inputs.push_back(ArrayInt::EmptyTube());
        Game().StartLevel(level, 0);
        Settle();
        PlayedSounds().clear();
    }

    static bool HasStar(int slot) { return Tube(slot).onFinishAnim.at(0)->GetNode().ActiveSelf(); }

    // A tube can hold more ring views than values. Those with a sortIndex at or past the number of
    // values must be inactive and are not checked further, which also keeps the lookup in values
    // within range.
    static void ExpectRingsAtRest() {
        for (const Ref<TowerView>& tube : Game().Tubes()) {
            for (const Ref<DonutView>& ring : tube->donutViews) {
                ASSERT_EQ(ring->GetNode().ActiveSelf(), ring->sortIndex < tube->CountValues());
                if (!ring->GetNode().ActiveSelf()) continue;
                EXPECT_EQ(ring->colorValue.Value(), tube->values[ring->sortIndex]);
                EXPECT_EQ(ring->GetNode().LocalPosition(), Vec3(0));
                EXPECT_FLOAT_EQ(ring->verticalTransform->LocalPosition().y, ring->GetRightPositionY());
                EXPECT_EQ(ring->ringRenderer->sortingOrder, ring->sortIndex + 1);
            }
        }
    }
};

TEST_F(BoardViewsTest, APourMovesAsMuchOfTheRunAsFitsAndEachRingLandsWithItsSound) {
    StartWith({{1, 2, 2, 2}, {1, 2}, {1, 1}, {}});
    Pour({0, 3});
    // The values change as soon as the pour starts, before the rings land. Meanwhile only the
    // receiving tube is busy, and the source is free again.
    EXPECT_THAT(Tube(3).values, ElementsAre(2, 2, 2));
    EXPECT_TRUE(Tube(3).AnyBusy());
    EXPECT_FALSE(Tube(0).AnyBusy());

    PourAndLand({3, 1});
    // Tube 1 has room for two, so two of the three rings move and one stays behind. Three landings
    // and then two make the five "tube_down" sounds.
    EXPECT_EQ(Board(), (Rules::Board{{1}, {1, 2, 2, 2}, {1, 1}, {2}}));
    EXPECT_EQ(TimesPlayed("select_tube"), 2);
    EXPECT_EQ(TimesPlayed("tube_flying"), 2);
    EXPECT_EQ(TimesPlayed("tube_down"), 5);
    EXPECT_FALSE(HasStar(1));
    ExpectRingsAtRest();
}

TEST_F(BoardViewsTest, TapsSelectPutBackAndSwitchButSkipEmptyAndCompleteTubes) {
    StartWith({{1, 2}, {2, 1}, {3, 3, 3, 3}, {}, {1, 1, 2, 2}});
    const Rules::Board start = Board();
    // The tube that is tapped, and the one that is selected afterwards.
    for (const auto [tapped, selected] : {std::pair{3, -1}, {2, -1}, {0, 0}, {2, 0}, {4, 4}, {1, 1}, {1, -1}}) {
        TapTube(tapped);
        Settle();
        EXPECT_EQ(Game().Selection().Get(), selected < 0 ? nullptr : &Tube(selected)) << "tapped " << tapped;
    }
    EXPECT_EQ(Board(), start);
    // Rings come down in tube 0, tube 4 and tube 1, once each, as the selection leaves them.
    EXPECT_EQ(TimesPlayed("tube_down"), 3);
    ExpectRingsAtRest();
}

TEST_F(BoardViewsTest, ARingThatIsPutBackBeforeItHasRisenFreesItsTube) {
    StartWith({{1, 2}, {2, 1}, {1, 1, 2, 2}});
    Tube(0).TweenUp();
    // No frame runs between the two calls, so the rise is cancelled before it has moved anything.
    Tube(0).TweenBack();
    EXPECT_FALSE(Tube(0).AnyBusy());
}

TEST_F(BoardViewsTest, TheByPassModeIgnoresColoursButNotAFullTube) {
    StartWith({{2, 1, 1}, {1, 2, 2}, {3, 3, 3, 1}, {3, 2}});
    Game().hintEnable.Set(true);
    // Both tubes end in colour 1, so only the lack of room can cause this refusal.
    EXPECT_EQ(Tube(0).CanFit(Tube(2)), Rules::Fit::Refused);
    PourAndLand({0, 1});
    // Colour 1 lands on colour 2, and only one of the two rings moves because one place was free.
    EXPECT_THAT(Tube(1).values, ElementsAre(1, 2, 2, 1));
}

TEST_F(BoardViewsTest, ACompletedTubeIsCelebratedOnceAndKeepsItsStarThroughAnUndo) {
    // The lone 2 in the last tube keeps the board from being won when tube 1 is completed.
    StartWith({{2, 1}, {1, 1, 1}, {2, 2}, {2}});
    PourAndLand({0, 1});
    RunSeconds(1);
    EXPECT_TRUE(HasStar(1));
    PourAndLand({0, 2});
    // Takes back only the pour into tube 2. Tube 1 is still complete, so its star stays and the
    // celebration must not play again.
    SubjectController::OnNext(GameActionEvent::Undo);
    RunSeconds(1);
    EXPECT_TRUE(HasStar(1));
    EXPECT_EQ(TimesPlayed("tube_filled"), 1);
    EXPECT_EQ(TimesPlayed("firework"), 1);

    // This undo takes the fourth ring out of tube 1, and the star has to go with it.
    SubjectController::OnNext(GameActionEvent::Undo);
    RunSeconds(1);
    EXPECT_FALSE(HasStar(1));
}

TEST_F(BoardViewsTest, RestartingUnderTheWinningRingNeitherWinsNorLeavesItFlying) {
    StartWith({{1}, {1, 1, 1}});
    Pour({0, 1});
    // Three frames leave the winning ring in the air. The two seconds after the restart give a
    // leftover landing time to show up as a false win.
    RunFrames(3);
    Game().ClearMovesThenRestartGame();
    RunSeconds(2);
    EXPECT_FALSE(HasWon());
    EXPECT_EQ(Board(), (Rules::Board{{1}, {1, 1, 1}}));
    ExpectRingsAtRest();
}

TEST_F(BoardViewsTest, EveryLayoutKeepsItsTubesAndRaisedRingsApartAndClearOfTheEdgesAndTheButtons) {
    StartAt(2);
    CameraSetup& layout = *Game().cameraSetup;
    const std::pair<const std::vector<CameraSetupData>*, float> screens[] = {
        {&layout.data169, 0.75f}, {&layout.data169, 0.51f}, {&layout.data2310, 0.509f}, {&layout.data2310, 9 / 21.f}};
    for (const auto& [list, aspect] : screens) {
        ASSERT_EQ(Count(*list), 15);
        // The canvas never gets smaller than 1080 by 1920 and grows along one side to match the
        // screen: 1440 by 1920 at 0.75, and 1080 by 2520 at 9/21.
        const Vec2 canvas = glm::max(Vec2(1080, 1920), Vec2(1920 * aspect, 1080 / aspect));
        for (int n = 1; n <= Count(*list); ++n) {
            SCOPED_TRACE(fmt::format("{} tubes at {}", n, aspect));
            const CameraSetupData& data = list->at(n - 1);
            ASSERT_EQ(data.TubeCount(), n);
            EXPECT_GE(data.space.x, 2.36f) << "touch boxes overlap";
            // A raised ring reaches 5.02 above its tube, and the foot of the tube above reaches 0.58 below that one.
            if (data.row1 > 0) EXPECT_GE(data.space.y, 5.02f + 0.58f) << "a raised ring covers the tube above";
            // cameraSize is half the visible height in world units, so this is the number of
            // canvas pixels per unit.
            const float pixels = canvas.y / (2 * data.cameraSize);
            // Positions are measured from the centre of the screen. On a canvas 1920 high a raised
            // ring must stay below 760, and the foot of a tube above -580.
            for (const Vec3& slot : CameraSetup::GetPositions(data)) {
                EXPECT_LT((std::abs(slot.x) + 1.04f) * pixels, canvas.x / 2);
                EXPECT_LT((slot.y + 5.02f) * pixels, canvas.y / 2 - 200);
                EXPECT_GT((slot.y - 0.6f) * pixels, 380 - canvas.y / 2);
            }
        }
    }
}

}  // namespace
}  // namespace Brannoc
