/*
 * Lays out short texts and checks where lines break, which font size is chosen, where the carets
 * stand and how markup is read. Expected widths are measured with the same font through WidthOf,
 * so the cases hold no font metrics of their own. The fixture keeps one layout: Lines updates it,
 * and a test can then ask it for the size or the carets of that same text.
 */
#include "engine/render/text/text_layout.h"

#include "support/engine/world_test.h"

namespace Engine {
namespace {

class TextLayoutTest : public WorldTest {
protected:
    static float WidthOf(std::string_view text) { return TextLayout::Measure(text, {}, 0).x; }

    /// The glyphs, with a bar wherever the baseline drops.
    std::u32string Lines(std::string_view text, TextFormat format, Vec2 box) {
        layout.Update(text, format, box);
        std::u32string lines;
        for (int i = 0; i < Count(layout.Glyphs()); ++i) {
            // Y points up, so a caret lower than the one before it starts a new line.
            if (i > 0 && layout.Caret(i).min.y < layout.Caret(i - 1).min.y) lines += U'|';
            lines += layout.Glyphs()[i].character;
        }
        return lines;
    }

    TextLayout layout;
};

TEST_F(TextLayoutTest, WrapsBetweenWordsAndInsideOneThatIsTooLong) {
    // The space after "two" hangs over the edge instead of moving to the next line, and the line
    // feed stays in the list as a glyph.
    EXPECT_EQ(Lines("one two six\nten", {.wrap = true}, {WidthOf("one two"), 0}), U"one two |six\n|ten");
    EXPECT_EQ(Lines("ooooo", {.wrap = true}, {WidthOf("oo") + 2, 0}), U"oo|oo|o");
    // A width below zero still takes one glyph per line, so wrapping comes to an end.
    EXPECT_EQ(Lines("ab", {.wrap = true}, {-5, 0}), U"a|b");
    EXPECT_EQ(Lines("one two", {}, {1, 0}), U"one two");
}

TEST_F(TextLayoutTest, ShrinksToFitButNotBelowItsLeastSize) {
    const Vec2 box(WidthOf("Congratulations") * 0.6f, 500);
    // Wrapping is on, yet the word stays whole: shrinking comes before breaking inside a word.
    EXPECT_EQ(Lines("Congratulations", {.minFontSize = 10, .wrap = true}, box), U"Congratulations");
    EXPECT_EQ(layout.FontSize(), 28);
    layout.Update("Congratulations", {.minFontSize = 40}, box);
    EXPECT_EQ(layout.FontSize(), 40);
}

TEST_F(TextLayoutTest, AlignsInItsBoxAndKerns) {
    layout.Update("Hi", {.alignment = TextAlignment::TopRight}, {300, 200});
    EXPECT_FLOAT_EQ(layout.Caret(2).min.x, 300);
    EXPECT_FLOAT_EQ(layout.Caret(2).Max().y, 200);
    layout.Update("", {.alignment = TextAlignment::Left}, {300, 200});
    EXPECT_NEAR(layout.Caret(0).Center().y, 100, 1e-3f);
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.5f);
}

TEST_F(TextLayoutTest, ReadsMarkupAndBrokenText) {
    // What is not a valid tag stays as text, and the cut-off UTF-8 sequence becomes one
    // replacement character.
    EXPECT_EQ(Lines("<b>é</b><br>1<2 <color=#zz>\xE2\x82", {}, {}), U"é\n|1<2 <color=#zz>\uFFFD");
    EXPECT_EQ(Lines("<b>", {.richText = false}, {}), U"<b>");
    // Colours nest, so c is red again after the blue b. The third closing tag has nothing to close
    // and leaves no glyph.
    layout.Update("<color=red>a<color=#0000FF>b</color>c</color></color>d", {}, {});
    const auto color = [](std::optional<Color> value) { return testing::Field(&TextLayout::Glyph::color, value); };
    EXPECT_THAT(layout.Glyphs(),
                testing::ElementsAre(color(Color::Red), color(Color::Blue), color(Color::Red), color(std::nullopt)));
}

}  // namespace
}  // namespace Engine
