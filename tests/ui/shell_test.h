#pragma once

#include "animation/core/base_rx_animator.h"
#include "binding/core/toggle_script.h"
#include "support/framework/framework_test.h"
#include "ui/dialogs/dialog_controller.h"
#include "ui/popups/base_popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

/// Takes a quarter of a second of real time each way.
class SlowAnimator : public BaseRxAnimator {
public:
    static constexpr float kSeconds = 0.25f;

    bool isIn = false;

    bool HasIn() const override { return true; }
    bool HasOut() const override { return true; }

protected:
    Routine ThisDoAnimate_In() override { return MoveTo(true); }
    Routine ThisDoAnimate_Out() override { return MoveTo(false); }
    Routine ThisDoAnimate_InThenOut() override { return InAndThenOut(); }

private:
    Routine MoveTo(bool in);

    ENGINE_TYPE(SlowAnimator, BaseRxAnimator, ())
};

/// Only remembers its value.
class PlainToggle : public ToggleScript {
    void Trigger(bool /*value*/) override {}

    ENGINE_TYPE(PlainToggle, ToggleScript, ())
};

class RedPopup : public BasePopup {
    ENGINE_TYPE(RedPopup, BasePopup, ())
};

class GreenPopup : public BasePopup {
    ENGINE_TYPE(GreenPopup, BasePopup, ())
};

class BluePopup : public BasePopup {
    ENGINE_TYPE(BluePopup, BasePopup, ())
};

/// The app with a cover, a blocker on each layer, and the popups Red, Green and Blue with their buttons CloseRed etc.
class ShellTest : public FrameworkTest {
protected:
    /// Long enough for an out and an in animation, and for the duplicate guard.
    static constexpr float kSettle = 1.1f;

    ShellTest();

    static ScreenRoot& Host() { return BaseFrameworkView::ScreenRoot(); }
    static PopupManager& Popups() { return *Host().popupManager; }
    static DialogController& Dialogs() { return *Host().dialogController; }
    static Ref<BasePopup> Popup(std::string_view name) { return Find<BasePopup>(name); }
    static bool IsOn(std::string_view toggle) { return Find<ToggleScript>(toggle)->CurrentValue(); }
    static bool IsVisible(std::string_view node) { return NodeNamed(node)->ActiveInHierarchy(); }

    /// Notes "<what> <name of the node>" for each value.
    template <class T>
    void Record(const Observable<Ref<T>>& stream, std::string what) {
        stream.Subscribe([this, what](const Ref<T>& view) { events.push_back(what + " " + view->GetNode().name); });
    }

    std::vector<std::string> events;
};

}  // namespace Orvik
