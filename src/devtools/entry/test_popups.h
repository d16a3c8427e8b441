#pragma once

#include "ui/popups/base_popup.h"

namespace Orvik {

/// Keeps the test tools behind a tapped password. Once given, it holds for the run.
class PopupTest : public BasePopup {
public:
    bool skipPassword = false;
    std::vector<int> password;
    /// The tools, and the keys that stand in their place until then.
    Ref<Node> activeWhenFill;
    Ref<Node> activeWhenNotFill;

    /// A wrong character starts the password anew.
    void AddCharacter(int character);
    void OnShowHandler(WhenPopupClose whenClose) override;

protected:
    void Register() override;

private:
    void Refresh() const;

    std::vector<int> remaining_;

    ENGINE_TYPE(PopupTest, BasePopup, (skipPassword, password, activeWhenFill, activeWhenNotFill))
};

/// Marks the node that a `ShowTestPopupButton` shows.
class TestPopup : public Component {
    ENGINE_TYPE(TestPopup, Component, ())
};

/// Makes the button on its node show and hide the `TestPopup`.
class ShowTestPopupButton : public Component {
public:
    Ref<Orvik::TestPopup> testPopup;

    /// The field, or else the scene's first.
    Ref<Orvik::TestPopup> TestPopup();

protected:
    void OnFirstRun() override;

private:
    void Toggle();

    ENGINE_TYPE(ShowTestPopupButton, Component, (testPopup))
};

}  // namespace Orvik
