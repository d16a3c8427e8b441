/*
 * Hides a node while a popup is open and shows it again afterwards, by following the popup
 * manager's property from registration on.
 */
#include "game/rings/effects/screen_views.h"

#include "ui/popups/popup_manager.h"
#include "ui/screens/screen_root.h"

namespace Brannoc {

ENGINE_REGISTER(TurnOffWhenPopup, RxScrollLevelSelector);

void TurnOffWhenPopup::Register() {
    BaseFrameworkView::Register();
    const auto follow = [this](bool anyPopup) { GetNode().SetActive(!anyPopup); };
    ScreenRoot().popupManager->AnyPopupProperty().Subscribe(follow).AddTo(*this);
}

}  // namespace Brannoc
