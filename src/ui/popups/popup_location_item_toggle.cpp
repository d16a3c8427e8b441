/*
 * Switches a display on or off whenever the popups change, so that the same location is not shown
 * twice. A display inside a popup compares itself with the top popup, and one on a screen asks the
 * current location managers. Without `turnOffForDuplicate` nothing is subscribed and the node
 * stays as it was.
 */
#include "ui/popups/popup_location_item_toggle.h"

#include "core/events/subject_controller.h"
#include "ui/popups/base_popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

ENGINE_REGISTER(PopupLocationItemToggle);

void PopupLocationItemToggle::OnKernelLoaded() {
    if (!turnOffForDuplicate) return;
    SubjectController::PopupChanged()
        .Subscribe([this] { popupLevel2 ? CheckInPopup() : CheckOnScreen(); })
        .AddTo(*this);
}

// A top popup that lacks this location changes nothing: the display keeps the state it had.
void PopupLocationItemToggle::CheckInPopup() {
    const Ref<BasePopup> top = ScreenRoot().popupManager->GetCurrentPopup();
    Log::Info("currentPopup " + (top ? top->Describe() : ""));
    if (!top || top == thisPopup) {
        GetNode().SetActive(true);
    } else if (HasAnchor(top->locationManager)) {
        GetNode().SetActive(false);
    }
}

// With no location managers at all, `none_of` is true and the display is switched on.
void PopupLocationItemToggle::CheckOnScreen() {
    const auto hasAnchor = [this](const Ref<LocationManager>& manager) { return HasAnchor(manager); };
    GetNode().SetActive(std::ranges::none_of(ScreenRoot().GetCurrentLocationManagers(), hasAnchor));
}

bool PopupLocationItemToggle::HasAnchor(const Ref<LocationManager>& manager) const {
    return manager && manager->GetLocation(location);
}

}  // namespace Orvik
