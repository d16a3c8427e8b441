/*
 * Checks how custom font texts place, reuse and restyle their glyphs, and how a flip digit moves
 * its flaps. The fixture boots the app first, then TextOf loads a one-node scene with a font of
 * two known widths, and Places reads back where the visible glyphs stand. The flip test loads the
 * displays scene instead and feeds fractional values to its digit.
 */
#include "engine/ui/graphics/image.h"
#include "support/framework/framework_test.h"
#include "ui/fonts/custom_font_texts.h"
#include "ui/fonts/custom_text_number_flip.h"

namespace Orvik {
namespace {

using testing::ElementsAre;

class FontsTest : public FrameworkTest {
protected:
    void SetUp() override { Boot(); }

    /// In its font, "1" is 20 wide and "2" is 30.
    Ref<BaseMyCustomFontText> TextOf(std::string_view kind) {
        constexpr std::string_view kScene = R"({"name": "Text", "components": {"{0}": {"gap": 5,
            "fontData": {"characters": [[49, "digits_gold@0 0 20 50"], [50, "digits_gold@0 0 30 50"]]},
            "otherFonts": ["data/font_silver"]}}})";
        return Load(Substitute(kScene, kind))->GetComponent<BaseMyCustomFontText>();
    }

    static std::vector<float> Places(const Ref<BaseMyCustomFontText>& text) {
        std::vector<float> places;
        // Spare glyphs stay as inactive children after a shorter text, so they have to be left out
        // here.
        for (const Ref<Node>& glyph : text->GetNode().Children()) {
            if (glyph->ActiveSelf()) places.push_back(glyph->LocalPosition().x);
        }
        return places;
    }
};

TEST_F(FontsTest, ACanvasTextSpacesGlyphsByTheirWidthsAndReusesThem) {
    const auto text = TextOf("MyCanvasCustomText");
    text->SetText("1é2");
    // Positions are glyph centres: half of 20, the gap of 5 and half of 30 put the "2" at 30. The
    // unknown character takes no room and leaves one log entry.
    EXPECT_THAT(Places(text), ElementsAre(0, 30));
    EXPECT_EQ(Log::CountOf("not contains key63"), 1);

    text->alignCenter = true;
    text->SetText("12");
    // Measured from the first centre, the row ends at 30 + 15 = 45, and centring shifts it left by
    // half of that, 22.5. For "1" alone the end is at 10 and the shift is 5.
    EXPECT_THAT(Places(text), ElementsAre(-22.5f, 7.5f));
    text->SetText("1");
    EXPECT_THAT(Places(text), ElementsAre(-5));
    EXPECT_EQ(text->GetNode().ChildCount(), 3);
}

TEST_F(FontsTest, AWorldTextSpacesGlyphsByTheGapAlone) {
    const auto text = TextOf("MyCustomFontSpriteRenderer");
    text->alignCenter = true;
    text->SetText("12x1");
    // Three known glyphs stand 5 apart whatever their widths, at 0, 5 and 10, then move left by
    // half of 10. The "x" leaves no hole.
    EXPECT_THAT(Places(text), ElementsAre(-5, 0, 5));
    EXPECT_EQ(Log::CountOf("not found char x, code=120"), 1);
}

TEST_F(FontsTest, ABoundValueSwitchesTheFontAndKeepsTheText) {
    const auto text = TextOf("MyCanvasCustomText");
    text->prefix = "2";
    text->SetText("1");
    // The value 1 picks the first of otherFonts. The out-of-range -1 and 99 come afterwards to
    // show that they leave that choice alone.
    for (const int font : {1, -1, 99}) text->OnChanged(font);
    EXPECT_EQ(text->currentFont, text->otherFonts[0]);
    EXPECT_EQ(text->currentText, "21");
    EXPECT_EQ(text.As<MyCanvasCustomText>()->chars[1]->sprite, text->currentFont->characters[1].sprite);
}

TEST_F(FontsTest, AFlipDigitFoldsTheLowerFlapAndThenUnfoldsTheUpper) {
    Scenes::Load("displays.json");
    const auto flip = Find<CustomTextNumberFlip>();
    const auto flaps = [&](float value) {
        flip->OnChanged(value);
        return std::pair(flip->botNext->GetNode().ActiveSelf(), flip->topNext->GetNode().ActiveSelf());
    };
    EXPECT_EQ(flaps(1), std::pair(true, false));
    EXPECT_EQ(flaps(1.5f), std::pair(false, false));
    EXPECT_EQ(flaps(2.75f), std::pair(false, true));
    // The fraction .75 is halfway through the second half of the flip, hence 45 of the 90 degrees.
    EXPECT_EQ(flip->topNext->GetNode().LocalEulerAngles().x, 45);
    EXPECT_EQ(flip->topNext->sprite, flip->numberTops[0]);
}

}  // namespace
}  // namespace Orvik
