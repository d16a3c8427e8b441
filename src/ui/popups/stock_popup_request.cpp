/*
 * Turns a configured request into a show, with the coming-soon popup in place of one that does not
 * exist.
 */
#include "ui/popups/stock_popup_request.h"

#include "ui/popups/base_popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

Ref<BasePopup> StockPopupRequest::ShowStockPopup(InScreenPopupEnum wanted) const {
    PopupManager& popups = *BaseFrameworkView::ScreenRoot().popupManager;
    // `Close` has no popup and would count as missing, so it is let through for the manager to
    // close the top popup.
    const bool missing = wanted != InScreenPopupEnum::Close && !popups.Exist(static_cast<int>(wanted));
    const int shown = static_cast<int>(missing ? InScreenPopupEnum::ComingSoon : wanted);
    return showPopupNext ? popups.ShowPopupNext(shown, whenPopupClose, parameter)
                         : popups.ShowPopup(shown, popupLevel, whenPopupClose, parameter);
}

}  // namespace Orvik
