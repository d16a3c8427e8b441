#pragma once

#include "binding/core/index_binding_script.h"
#include "ui/fonts/my_custom_font.h"

namespace Engine {
class Image;
class SpriteRenderer;
}  // namespace Engine

namespace Orvik {

/// A text of one sprite for each character. As a binding it takes the number of a font, or a number to show.
/// Glyph nodes are made as longer texts come, and then only hidden and shown.
class BaseMyCustomFontText : public IndexBindingScript {
public:
    using Codes = std::span<const std::uint8_t>;

    std::string prefix;
    /// Font 0; `otherFonts` are 1 and up.
    std::shared_ptr<MyCustomFont> fontData;
    std::vector<std::shared_ptr<MyCustomFont>> otherFonts;
    float gap = 0;
    bool alignCenter = false;
    std::shared_ptr<MyCustomFont> currentFont;
    /// With the prefix.
    std::string currentText;
    bool setTextNotFont = false;
    std::string testNumber;

    /// A character outside ASCII shows as "?".
    virtual void SetText(std::string_view text);
    /// Lays the codes out.
    virtual void SetText(Codes asciiBytes) = 0;
    /// A number without a font is logged and changes nothing.
    void SetFont(int font);
    void TestSetText(const std::string& text) { SetText(text); }

    void OnValueChanged(int computedValue) override;

protected:
    void Register() override;

    /// Null when the current font lacks it.
    const MyCustomFontCharacterData* Glyph(int code) const;

private:
    void Redraw();

    ENGINE_TYPE(BaseMyCustomFontText, IndexBindingScript,
                (prefix, fontData, otherFonts, gap, alignCenter, currentFont, currentText, setTextNotFont, testNumber))
};

/// On a canvas, where each glyph takes its own width.
class MyCanvasCustomText : public BaseMyCustomFontText {
public:
    std::vector<Ref<Image>> chars;
    /// The height of a glyph.
    float fontSize = 50;
    /// The centre of the first glyph.
    float paddingLeft = 0;
    float posY = 0;

    using BaseMyCustomFontText::SetText;
    void SetText(Codes asciiBytes) override;
    void LoadComponent() override;

    ENGINE_TYPE(MyCanvasCustomText, BaseMyCustomFontText, (chars, fontSize, paddingLeft, posY))
};

/// In the world, where `gap` is the distance from one glyph's pivot to the next.
class MyCustomFontSpriteRenderer : public BaseMyCustomFontText {
public:
    std::vector<Ref<SpriteRenderer>> chars;

    using BaseMyCustomFontText::SetText;
    void SetText(Codes asciiBytes) override;
    void LoadComponent() override;
    bool IsNoComponent() const override { return chars.empty(); }

    ENGINE_TYPE(MyCustomFontSpriteRenderer, BaseMyCustomFontText, (chars))
};

/// Chooses the font of a text whose own binding is taken up by its number.
class IndexBindingCustomFontChange : public IndexBindingScript {
public:
    Ref<MyCanvasCustomText> font;

    void OnValueChanged(int computedValue) override;
    void LoadComponent() override { font = GetComponent<MyCanvasCustomText>(); }
    bool IsNoComponent() const override { return !font; }

    ENGINE_TYPE(IndexBindingCustomFontChange, IndexBindingScript, (font))
};

}  // namespace Orvik
