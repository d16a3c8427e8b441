/*
 * Loads a board of animated cells from an asset and compares text pictures of each cell taken at
 * two moments. One test expects every cell to change, the other expects a pause to stop all but
 * the real-time ones. Both go through whatever cells the board holds, so a new one is covered
 * without a change here, unless it runs in real time.
 */
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/assets.h"
#include "support/framework/framework_test.h"

namespace Orvik {
namespace {

/// The cells whose figures go on in a pause.
const std::set<std::string> kRealTime{"RxIdleAnimatorPulse", "RxStepAnimator"};

/// Everything that a cell shows, but its caption: the poses of its nodes and the fields of their components.
std::string PictureOf(const Node& node) {
    // Reads the components as a plain array from the first one on, so one lambda serves vectors of
    // different lengths.
    const auto text = [](auto vector) {
        return fmt::format("{}", fmt::join(&vector[0], &vector[0] + vector.length(), " "));
    };
    std::string picture = fmt::format("{} {} {} {} {} {}\n", node.name, node.ActiveSelf(), text(node.LocalPosition()),
                                      text(node.LocalScale()), text(node.LocalEulerAngles()), text(node.Size()));
    for (const auto& component : node.GetComponents<Component>()) picture += WriteJson(ValueOfObject(*component));
    // Adds the material's alpha so that a figure which only fades also gives a different picture.
    if (const auto mesh = node.GetComponent<MeshRenderer>(); mesh && mesh->material) {
        picture += fmt::format(" alpha {}", mesh->material->color.a);
    }
    for (const auto& child : node.Children()) {
        if (child->name != "Caption") picture += PictureOf(*child);
    }
    return picture;
}

class AnimatorShowcaseTest : public FrameworkTest {
protected:
    AnimatorShowcaseTest() { board = Load(Assets::Read("animators.json")); }

    std::map<std::string, std::string> Pictures() const {
        std::map<std::string, std::string> pictures;
        for (const auto& cell : board->Children()) pictures[cell->name] = PictureOf(*cell);
        return pictures;
    }

    Ref<Node> board;
};

TEST_F(AnimatorShowcaseTest, EveryFigureMovesAndStaysInSight) {
    RunSeconds(0.2f);
    const auto before = Pictures();
    RunSeconds(0.7f);
    const auto after = Pictures();
    for (const auto& cell : board->Children()) {
        EXPECT_TRUE(cell->Find("Figure")->ActiveInHierarchy()) << cell->name;
        EXPECT_NE(before.at(cell->name), after.at(cell->name)) << cell->name;
    }
    EXPECT_EQ(CaughtExceptionCount(), 0);
}

TEST_F(AnimatorShowcaseTest, InAPauseOnlyTheRealTimeFiguresMove) {
    RunSeconds(1.3f);
    Time::SetScale(0);
    // Lets time pass at scale zero before the first picture, so that the change into the pause is
    // not taken for movement.
    RunFrames();
    const auto paused = Pictures();
    RunSeconds(0.5f);
    const auto later = Pictures();
    for (const auto& cell : board->Children()) {
        // Compares two truths, so a listed cell that stands still fails just like an unlisted one
        // that moves.
        EXPECT_EQ(paused.at(cell->name) != later.at(cell->name), kRealTime.contains(cell->name)) << cell->name;
    }
}

}  // namespace
}  // namespace Orvik
