/*
 * Edits one line of text as a row of code points and stores it as UTF-8. Typing and `SetText` both
 * pass through `Insert`, which filters the characters, and `Commit`, which stores the result and
 * notifies on a change. One field at a time has the keyboard: taking it ends the edit of the field
 * that had it. While focused, an update handles the keystrokes, then looks for a press outside,
 * then draws the caret.
 */
#include "engine/ui/controls/input_field.h"

#include "engine/text/utf8.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/rect_utility.h"

namespace Engine {

ENGINE_REGISTER(InputField);
ENGINE_REGISTER_METHODS(InputField, SetText, Focus);

namespace {

constexpr float kCaretWidth = 4;
constexpr float kBlinkSeconds = 1;
/// A text too long for its field shrinks, as far as this share of its size.
constexpr float kSmallestText = 0.3f;

struct KeyboardOwner {
    Ref<InputField> field;
};

bool FitsInteger(const std::u32string& text, std::size_t position, char32_t character) {
    // Nothing may go before a leading minus: in "-5", a 3 is refused at position 0 and gives "-35"
    // at position 1.
    if (position == 0 && text.starts_with(U'-')) return false;
    return (character >= U'0' && character <= U'9') || (character == U'-' && position == 0);
}

}  // namespace

void InputField::SetText(const std::string& text) {
    if (text == text_) return;
    std::u32string accepted;
    const std::size_t end = Insert(accepted, 0, text);
    Commit(accepted, end);
}

void InputField::Focus() {
    if (focused_ || !IsActiveAndEnabled()) return;
    // Has to come before `SetWantsText(true)`, because `Unfocus` switches that off. The owner
    // stays noted after its edit ends, so `previous` may be this very field; `Unfocus` then does
    // nothing, as `focused_` is still false.
    if (const Ref<InputField> previous = std::exchange(PerRun<KeyboardOwner>().field, this)) previous->Unfocus();
    focused_ = true;
    caret_ = Utf8::Decode(text_).size();
    blinkStart_ = Time::RealNow();
    Input::SetWantsText(true);
}

void InputField::Unfocus() {
    if (!std::exchange(focused_, false)) return;
    Input::SetWantsText(false);
    if (caretImage_) caretImage_->color = Color::Clear;
    // A copy, so that both notifications carry the same text even if a listener of the first one
    // sets another.
    const std::string text = text_;
    onEndEdit.Invoke(text);
    EditEnded.Publish(text);
}

void InputField::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) Focus();
}

void InputField::OnUpdate() {
    if (!focused_) return;
    for (const Keystroke& keystroke : Input::Keystrokes()) {
        // Enter or Back can end the edit halfway through the batch; the keystrokes after it are
        // then dropped.
        if (focused_) Handle(keystroke);
    }
    const PointerState& pointer = Input::RawPointer();
    if (!interactable || (pointer.pressed && !Ui::ContainsScreenPoint(GetNode(), pointer.position))) Unfocus();
    if (focused_) ShowCaret();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    Unfocus();
}

std::size_t InputField::Insert(std::u32string& text, std::size_t position, std::string_view added) const {
    for (char32_t character : Utf8::Decode(added)) {
        if (characterLimit > 0 && Count(text) >= characterLimit) break;
        if (onValidateInput) character = onValidateInput(Utf8::Encode(text), static_cast<int>(position), character);
        // Comes after the validator, since its refusal, 0, is dropped here together with control
        // characters such as line breaks.
        if (character < U' ') continue;
        if (contentType == InputContent::Integer && !FitsInteger(text, position, character)) continue;
        text.insert(position++, 1, character);
    }
    return position;
}

void InputField::Handle(const Keystroke& keystroke) {
    std::u32string text = Utf8::Decode(text_);
    std::size_t caret = std::min(caret_, text.size());
    switch (keystroke.key) {
        case Key::Enter:
        // Earlier keystrokes were each committed as they came, so nothing is left to store.
        case Key::Back: return Unfocus();
        case Key::None: caret = Insert(text, caret, keystroke.text); break;
        case Key::Backspace:
            if (caret > 0) text.erase(--caret, 1);
            break;
        // Removes nothing at the end of the text; a position beyond the end would throw, which the
        // clamp above prevents.
        case Key::Delete: text.erase(caret, 1); break;
        case Key::Left: caret -= caret > 0; break;
        case Key::Right: caret += caret < text.size(); break;
        case Key::Home: caret = 0; break;
        case Key::End: caret = text.size(); break;
    }
    Commit(text, caret);
}

void InputField::Commit(const std::u32string& characters, std::size_t caret) {
    caret_ = caret;
    blinkStart_ = Time::RealNow();
    const std::string text = Utf8::Encode(characters);
    // A keystroke that only moved the caret ends here, with the blink restarted but nobody
    // notified.
    if (std::exchange(text_, text) == text) return;
    ShowText();
    onValueChanged.Invoke(text);
    ValueChanged.Publish(text);
}

void InputField::ShowText() {
    if (placeholder) placeholder->SetActive(text_.empty());
    if (!label) return;
    label->richText = false;
    // Set only where the label has no minimum of its own: a font size of 40 gives 12.
    if (label->minFontSize <= 0) label->minFontSize = label->fontSize * kSmallestText;
    label->text = text_;
}

void InputField::ShowCaret() {
    if (!label) return;
    if (!caretImage_) {
        caretImage_ = Node::Create("Caret", label->GetNode())->AddComponent<Image>();
        caretImage_->raycastTarget = false;
        caretImage_->GetNode().SetAnchors(Vec2(0), Vec2(0));
    }
    const Rect line = label->Layout().Caret(static_cast<int>(caret_));
    caretImage_->GetNode().SetAnchoredPosition(line.Center());
    caretImage_->GetNode().SetSize({kCaretWidth, line.size.y});
    const bool lit = Wrap(Time::RealNow() - blinkStart_, kBlinkSeconds) < kBlinkSeconds / 2;
    caretImage_->color = lit ? label->color : Color::Clear;
}

}  // namespace Engine
