#pragma once

#include "core/views/base_framework_view.h"
#include "ui/screens/location_manager.h"

namespace Orvik {

class BasePopup;

/// Hides a currency display while a popup above it shows its own.
class PopupLocationItemToggle : public BaseFrameworkView {
public:
    bool turnOffForDuplicate = false;
    LocationEnum location = LocationEnum::Gold;
    /// The display lies in `thisPopup`, not on a screen.
    bool popupLevel2 = false;
    Ref<BasePopup> thisPopup;

protected:
    void OnKernelLoaded() override;

private:
    void CheckInPopup();
    void CheckOnScreen();
    bool HasAnchor(const Ref<LocationManager>& manager) const;

    ENGINE_TYPE(PopupLocationItemToggle, BaseFrameworkView, (turnOffForDuplicate, location, popupLevel2, thisPopup))
};

}  // namespace Orvik
