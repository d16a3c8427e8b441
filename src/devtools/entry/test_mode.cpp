/*
 * Opens the test tools on a burst of taps and lets other nodes follow two shared settings. The
 * burst shows the listed nodes and may open the popup and store a preference. `DisableLogScript`
 * reads the log preference when it is created, so storing it does not switch the log at that
 * moment. `TestEnableBinding` follows the mode in `RootView` as it changes.
 */
#include "devtools/entry/test_mode.h"

#include "core/kernel/root_view.h"
#include "devtools/entry/tap_burst.h"
#include "devtools/entry/test_popups.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "foundation/collections/present_entries.h"
#include "ui/popups/popup_manager.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

ENGINE_REGISTER(ClickStreamShowButton, DisableLogScript, TestEnableBinding);
ENGINE_REGISTER_METHODS(DisableLogScript, test);

void ClickStreamShowButton::OnFirstRun() {
    SetShown(false);
    // A clear colour hides the image but leaves it and the button active for the taps.
    GetComponent<Image>()->color = Color::Clear;
    Log::Info("clickStream");
    OnTapBurst(*this, *GetComponent<Button>(), count, throttleTime, [this] { Open(); });
}

void ClickStreamShowButton::SetShown(bool shown) const {
    ForEachPresent(shows, [shown](Node& node) { node.SetActive(shown); });
}

void ClickStreamShowButton::Open() const {
    SetShown(true);
    if (showPopupTest) BaseFrameworkView::ScreenRoot().popupManager->ShowPopup<PopupTest>(0, WhenPopupClose::Close);
    if (!setKeyTrue.empty()) Preferences::SetInt(setKeyTrue, 1);
}

// Only a stored 1 turns the log on; a stored 0 or 2 turns it off, whatever `logEnable` says.
void DisableLogScript::OnCreate() { Log::SetEnabled(Preferences::GetInt(kLogEnabledKey, logEnable ? 1 : 0) == 1); }

void TestEnableBinding::OnFirstRun() {
    KernelLoadedView::OnFirstRun();
    // Comes before the subscription, so that a mode delivered while subscribing can still show the
    // node.
    GetNode().SetActive(false);
    RootView::testEnable().Subscribe([this](int mode) { GetNode().SetActive(mode != 0); }).AddTo(*this);
}

}  // namespace Orvik
