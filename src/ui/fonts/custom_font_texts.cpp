/*
 * Draws text from a sprite font as a row of child nodes, one picture per character. The base class
 * keeps the prefixed text and the chosen font, and when either is set it turns the text into ASCII
 * codes for a derived class to lay out. One of these sizes interface images by the font size; the
 * other steps sprite renderers along by their spacing. Pictures are reused from text to text: made
 * when a line grows, hidden when it shrinks.
 */
#include "ui/fonts/custom_font_texts.h"

#include "engine/render/renderers/sprite_renderer.h"
#include "engine/text/utf8.h"
#include "engine/ui/graphics/image.h"
#include "foundation/scene/coordinates.h"

namespace Orvik {

ENGINE_REGISTER(BaseMyCustomFontText, MyCanvasCustomText, MyCustomFontSpriteRenderer, IndexBindingCustomFontChange);
ENGINE_REGISTER_METHODS(BaseMyCustomFontText, SetFont, TestSetText) &&
    RegisterMethod<BaseMyCustomFontText>("SetText", &BaseMyCustomFontText::TestSetText);

namespace {

constexpr char32_t kLastAscii = 127;

/// The picture at a position of a text, which is made if need be. It shows the glyph, and is hidden for none.
template <class Picture>
Node& ShowGlyph(std::vector<Ref<Picture>>& chars, int position, const MyCustomFontCharacterData* glyph, Node& text) {
    // The new entries are null until their position is reached, when the next step makes the
    // picture.
    if (position >= Count(chars)) chars.resize(position + 1);
    if (!chars[position]) {
        const Ref<Node> node = Node::Create(fmt::format("char {}", position), text);
        node->layer = text.layer;
        chars[position] = node->AddComponent<Picture>();
    }
    Picture& picture = *chars[position];
    if (glyph) picture.sprite = glyph->Data.sprite;
    picture.GetNode().SetActive(glyph != nullptr);
    return picture.GetNode();
}

/// Moves the glyphs in use to the left and hides the rest.
template <class Picture>
void FinishLine(const std::vector<Ref<Picture>>& chars, int used, float shift) {
    // Going from four characters to two moves pictures 0 and 1 and hides 2 and 3, which still show
    // the old glyphs.
    for (int i = 0; i < Count(chars); ++i) {
        if (!chars[i]) continue;
        Node& node = chars[i]->GetNode();
        i < used ? OrvikExtensions::AddLocalX(node, -shift) : node.SetActive(false);
    }
}

}  // namespace

void BaseMyCustomFontText::Register() {
    IndexBindingScript::Register();
    currentFont = fontData;
    if (currentFont) currentFont->Init();
}

void BaseMyCustomFontText::SetText(std::string_view text) {
    // Registration picks the font, so a text set earlier than that would otherwise be drawn with
    // none.
    CheckRegister();
    currentText = prefix + std::string(text);
    Redraw();
}

void BaseMyCustomFontText::SetFont(int font) {
    CheckRegister();
    // 0 is the default font and 1 the first of `otherFonts`. With two others, 3 is logged and the
    // font in use stays.
    const auto chosen = font == 0 ? fontData : HasIndex(otherFonts, font - 1) ? otherFonts[font - 1] : nullptr;
    if (!chosen) return Log::Error(fmt::format("{} has no font {}", Describe(), font));
    currentFont = chosen;
    currentFont->Init();
    Redraw();
}

void BaseMyCustomFontText::OnValueChanged(int computedValue) {
    IndexBindingScript::OnValueChanged(computedValue);
    // A value of 7 is either written as "7" after the prefix, or selects font 7.
    setTextNotFont ? SetText(std::to_string(computedValue)) : SetFont(computedValue);
}

// Null both without a font and for a code the font lacks; the layouts treat the two alike, by
// hiding the picture.
const MyCustomFontCharacterData* BaseMyCustomFontText::Glyph(int code) const {
    if (!currentFont) return nullptr;
    const MyCustomFont::Glyphs& glyphs = currentFont->CharactersData();
    const auto found = glyphs.find(code);
    return found == glyphs.end() ? nullptr : &found->second;
}

void BaseMyCustomFontText::Redraw() {
    std::vector<std::uint8_t> codes;
    // Decoding first makes a character beyond ASCII a single question mark, however many bytes it
    // takes: "é5" gives the codes 63 and 53.
    for (const char32_t character : Utf8::Decode(currentText))
        codes.push_back(character <= kLastAscii ? character : '?');
    SetText(codes);
}

void MyCanvasCustomText::SetText(Codes asciiBytes) {
    const int length = Count(asciiBytes);
    float x = paddingLeft;
    float run = 0;
    for (int i = 0; i < length; ++i) {
        const MyCustomFontCharacterData* glyph = Glyph(asciiBytes[i]);
        Node& node = ShowGlyph(chars, i, glyph, GetNode());
        if (!glyph) {
            Log::Error(fmt::format("not contains key{}", asciiBytes[i]));
            // The pen stays where it is, so a missing glyph leaves no hole in the line.
            continue;
        }
        const float width = glyph->GetWidth(fontSize);
        const float half = width / 2;
        const float adjust = glyph->Data.adjustSpacing;
        // The first glyph is centred on the pen; the others begin at it.
        const float toCentre = i == 0 ? 0 : half;
        node.SetSizeDelta({width, fontSize});
        node.SetAnchoredPosition({x + toCentre + adjust, posY});
        // With no padding or adjustment, a gap of 2 and glyphs 10 wide, the first is placed at 0
        // and moves the pen to 7. The second is placed at 12 and moves it to 19, and the third is
        // placed at 24.
        x += toCentre + half + gap + adjust;
        if (i == 0) {
            run = half;
        } else if (i == length - 1) {
            // The right edge of the last glyph, measured from the text's origin; half of it is the
            // shift when centring.
            run = half + node.LocalPosition().x;
        }
    }
    FinishLine(chars, length, alignCenter ? run / 2 : 0);
}

// Takes over pictures that are already below the text, so that `ShowGlyph` fills these before it
// makes new ones.
void MyCanvasCustomText::LoadComponent() { chars = GetComponentsInChildren<Image>(); }

void MyCustomFontSpriteRenderer::SetText(Codes asciiBytes) {
    const int length = Count(asciiBytes);
    float run = 0;
    for (int i = 0; i < length; ++i) {
        const MyCustomFontCharacterData* glyph = Glyph(asciiBytes[i]);
        // Placed even when the glyph is missing, but then the run does not advance, so the next
        // glyph takes the same spot.
        ShowGlyph(chars, i, glyph, GetNode()).SetLocalPosition({run, 0, 0});
        if (!glyph) {
            Log::Info(fmt::format("not found char {}, code={}", static_cast<char>(asciiBytes[i]), asciiBytes[i]));
        } else if (i < length - 1) {
            // The last glyph adds no step, so the run ends at its position. Three glyphs with a
            // gap of 3 and no adjustment stand at 0, 3 and 6; centring takes off 3, which gives
            // -3, 0 and 3. The glyph's width plays no part.
            run += glyph->Data.adjustSpacing + gap;
        }
    }
    FinishLine(chars, length, alignCenter ? run / 2 : 0);
}

void MyCustomFontSpriteRenderer::LoadComponent() { chars = GetComponentsInChildren<SpriteRenderer>(); }

void IndexBindingCustomFontChange::OnValueChanged(int computedValue) {
    IndexBindingScript::OnValueChanged(computedValue);
    if (IsPresent(font)) font->SetFont(computedValue);
}

}  // namespace Orvik
