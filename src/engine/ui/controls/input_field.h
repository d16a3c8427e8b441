#pragma once

#include <functional>
#include <string>

#include "engine/input/input.h"
#include "engine/reactive/observable.h"
#include "engine/scene/scene_event.h"
#include "engine/ui/controls/selectable.h"

namespace Engine {

class Image;
class Label;

ENGINE_ENUM(InputContent, Standard, Integer);

/// One line of text that the player edits. A click gives it the keyboard; Enter, Back or a press elsewhere ends the
/// edit.
class InputField : public Selectable, public IPointerClickHandler {
public:
    /// Gets the text, the index of the new character and that character; returns what to insert, or 0 to refuse it.
    using Validator = std::function<char32_t(const std::string& text, int index, char32_t added)>;

    Ref<Label> label;
    /// Shown while the text is empty.
    Ref<Node> placeholder;
    /// 0 for no limit.
    int characterLimit = 0;
    InputContent contentType = InputContent::Standard;
    SceneEvent onValueChanged;
    SceneEvent onEndEdit;

    Validator onValidateInput;
    Subject<std::string> ValueChanged;
    Subject<std::string> EditEnded;

    InputField() { pressedScale = 1; }

    const std::string& Text() const { return text_; }
    /// The text goes through the same limit and validation as typing.
    void SetText(const std::string& text);

    void Focus();
    void Unfocus();

    void OnPointerClick(const PointerEvent& event) override;

    ENGINE_TYPE(InputField, Selectable,
                (text_, label, placeholder, characterLimit, contentType, onValueChanged, onEndEdit))

protected:
    void OnCreate() override { ShowText(); }
    void OnUpdate() override;
    void OnDisable() override;

private:
    /// Returns the position after what was inserted.
    std::size_t Insert(std::u32string& text, std::size_t position, std::string_view added) const;
    void Handle(const Keystroke& keystroke);
    void Commit(const std::u32string& characters, std::size_t caret);
    void ShowText();
    void ShowCaret();

    std::string text_;
    std::size_t caret_ = 0;
    Ref<Image> caretImage_;
    float blinkStart_ = 0;
    bool focused_ = false;
};

}  // namespace Engine
