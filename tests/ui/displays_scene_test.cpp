#include "animation/counters/tween_display_script.h"
#include "engine/ui/inspect.h"
#include "support/framework/framework_test.h"
#include "ui/fonts/custom_font_texts.h"
#include "ui/progress/integer_displays.h"
#include "ui/progress/progress_script.h"

namespace Orvik {
namespace {

using DisplaysSceneTest = FrameworkTest;

TEST_F(DisplaysSceneTest, ThreePushesReachEveryDisplay) {
    Boot();
    Scenes::Load("displays.json");
    Find<ProgressScript>("Fraction")->OnChangedTween(0.7f, 0.5f);
    for (const char* name : {"Score", "Tally"}) {
        Find<TweenDisplayScript>(name)->SetTarget(60);
        Find<TweenDisplayScript>(name)->DoAdd(45);
    }
    Find<ProgressScriptInt>("Stars")->SetTarget(5);
    Find<ProgressScriptInt>("Stars")->OnChanged(2);
    Find<IndexBindingScript>("Choice")->OnChanged(1);
    RunSeconds(5);

    Shot(std::filesystem::path(testing::TempDir()) / "displays.png");
    EXPECT_THAT(Ui::VisibleTexts(), testing::IsSupersetOf({"70%", "0045", "75%", "15/30", "75%", "Blue", "Level 2"}));
    EXPECT_EQ(Find<BaseMyCustomFontText>("Bitmap")->currentText, "45/60");
    EXPECT_EQ(Find<BaseMyCustomFontText>("Medal")->currentText, "2789");
    EXPECT_EQ(Find<BaseMyCustomFontText>("Medal")->currentFont->AssetName(), "font_silver");
}

}  // namespace
}  // namespace Orvik
