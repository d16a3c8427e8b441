#pragma once

#include "ui/popups/base_popup.h"

namespace Orvik {

class BaseScreen;

/// Shows a whole screen as a popup. The current screen stays current, and is not drawn meanwhile.
class PopupScreen : public BasePopup {
public:
    int testScreen = 0;
    std::vector<Ref<BaseBaseActionScript>> onShows;
    std::vector<Ref<BaseBaseActionScript>> onHides;
    Ref<Node> rectTransform;

    /// Comes before the show.
    void SetScreen(int screenEnum);

    void OnShowHandler(WhenPopupClose whenClose) override;
    using BasePopup::Close;
    void Close() override;

protected:
    /// Every way of closing ends here, also those that run no handler.
    void OnDisable() override { Uncover(); }

private:
    void Uncover();

    Ref<BaseScreen> hosted_;
    Ref<BaseScreen> covered_;
    bool covering_ = false;

    ENGINE_TYPE(PopupScreen, BasePopup, (testScreen, onShows, onHides, rectTransform))
};

}  // namespace Orvik
