#pragma once

#include "foundation/grid/point_parameter.h"
#include "ui/popups/popup_enums.h"

namespace Orvik {

class BasePopup;

/// The settings of a button or action that opens a popup.
struct StockPopupRequest {
    /// Over whatever popup is showing, and not on `popupLevel`.
    bool showPopupNext = false;
    int popupLevel = 0;
    WhenPopupClose whenPopupClose = WhenPopupClose::Close;
    CustomParameter parameter;

    /// Shows `ComingSoon` for a popup that the scene lacks.
    Ref<BasePopup> ShowStockPopup(InScreenPopupEnum wanted) const;
};

}  // namespace Orvik
