#pragma once

#include "ui/popups/base_popup.h"

namespace Orvik {

class IndexBindingScript;

/// Shows hints, each once in an installation.
class PopupTutorial : public BasePopup {
public:
    /// Any of them dismisses the hint.
    std::vector<Ref<Button>> buttons;
    std::vector<Ref<IndexBindingScript>> keyBinds;

    /// True when the hint was new and is now showing. `action` runs when it is dismissed.
    bool CheckTut(int key, Action action);

protected:
    void Register() override;

private:
    void Dismiss();

    Action action_;

    ENGINE_TYPE(PopupTutorial, BasePopup, (buttons, keyBinds))
};

}  // namespace Orvik
