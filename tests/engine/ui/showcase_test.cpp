#include "engine/scene/assets.h"
#include "platform/headless/headless_device.h"
#include "ui_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

TEST_F(UiTest, TheShowcaseCanBeWorkedAtBothSizes) {
    for (const Vec2Int& size : {Vec2Int(540, 960), Vec2Int(1080, 2340)}) {
        device.facts.screenSize = size;
        Restart();
        Load(Assets::Read("showcase.json"));
        RunSeconds(1);
        EXPECT_THAT(PressableNames(), ElementsAre("Name", "Fox", "Cat", "Bear", "Panda", "Ok"));

        const Rect list = Ui::ScreenRect(*NodeNamed("List"));
        Drag(list.Center(), list.Center() + Vec2(0, list.size.y));
        RunSeconds(1);
        EXPECT_THAT(PressableNames(), ElementsAre("Name", "Bear", "Panda", "Frog", "Owl", "Ok"));

        Tap("Ok");
        Tap("Name");
        Type("Zoë");
        EXPECT_TRUE(NodeNamed("Tick")->ActiveSelf());
        EXPECT_THAT(Ui::VisibleTexts(), IsSupersetOf({"Zoë", "Owl", "Press me"}));
    }
}

}  // namespace
}  // namespace Engine
