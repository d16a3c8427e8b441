/*
 * Boots the app, loads a scene of displays, runs it for five seconds and checks the texts and the
 * font they end up with.
 */
#include "engine/ui/inspect.h"
#include "support/framework/framework_test.h"
#include "ui/fonts/custom_font_texts.h"

namespace Orvik {
namespace {

using DisplaysSceneTest = FrameworkTest;

TEST_F(DisplaysSceneTest, ThePushesOfTheSceneReachEveryDisplay) {
    Boot();
    Scenes::Load("displays.json");
    RunSeconds(5);

    Shot(std::filesystem::path(testing::TempDir()) / "displays.png");
    // IsSupersetOf pairs each expected entry with a different text, so listing "75%" twice demands
    // two displays showing it.
    EXPECT_THAT(Ui::VisibleTexts(), testing::IsSupersetOf({"70%", "0045", "75%", "15/30", "75%", "Blue", "Level 2"}));
    EXPECT_EQ(Find<BaseMyCustomFontText>("Bitmap")->currentText, "45/60");
    EXPECT_EQ(Find<BaseMyCustomFontText>("Medal")->currentText, "2789");
    EXPECT_EQ(Find<BaseMyCustomFontText>("Medal")->currentFont->AssetName(), "font_silver");
}

}  // namespace
}  // namespace Orvik
