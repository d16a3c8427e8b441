#pragma once

#include "animation/counters/tween_display_script.h"

namespace Engine {
class Label;
}

namespace Orvik {

class BaseMyCustomFontText;

/// A counter that writes its number.
class TweenDisplayText : public TweenDisplayScript {
public:
    /// One value that is shown as a text of its own.
    IntString excludeCase{-100, "."};
    Ref<Label> text;
    Ref<BaseMyCustomFontText> customFontText;
    std::string displayFormat = "{0}";
    std::string toStringFormat = "D4";

protected:
    void SetDisplayValue(int value) override;

    ENGINE_TYPE(TweenDisplayText, TweenDisplayScript,
                (excludeCase, text, customFontText, displayFormat, toStringFormat))
};

}  // namespace Orvik
