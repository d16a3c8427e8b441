#include "engine/scene/assets.h"
#include "support/framework/framework_test.h"

namespace Orvik {

using AnimatorShowcaseTest = FrameworkTest;

TEST_F(AnimatorShowcaseTest, EveryFigureStaysInSight) {
    const Ref<Node> board = Load(Assets::Read("animators.json"));
    RunSeconds(2);
    for (const auto& cell : board->Children()) EXPECT_TRUE(cell->Find("Figure")->ActiveInHierarchy()) << cell->name;
}

}  // namespace Orvik
