#pragma once

#include "core/events/subject_controller.h"
#include "core/saves/reactive_player_daily_data.h"
#include "core/saves/reactive_player_data.h"
#include "economy/shop/shop_database.h"
#include "engine/ui/graphics/label.h"
#include "support/framework/framework_test.h"
#include "ui/dialogs/dialog_controller.h"
#include "ui/popups/base_popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

/// The app with a store and a small catalogue, at noon on a Wednesday.
class ShopTest : public FrameworkTest {
protected:
    enum Key { kNoAds, kDailySpins, kWeeklyMedals, kGems, kBundle, kClub };
    /// Long enough for a popup to be allowed to show again.
    static constexpr float kSettle = 1.1f;

    ShopTest();

    /// A button of that name which also holds a view; `fields` each end in a comma. Purchases are claimed quietly.
    /// Each such button lies to the right of the one before.
    void AddView(std::string_view parent, std::string_view name, std::string_view type, int key,
                 std::string_view fields = {});
    void AddButton(std::string_view parent, std::string_view name);
    /// A node that is named after its class.
    void AddPopup(std::string_view type, std::string_view fields = "{}");
    void AnswerStore(std::string_view button);
    /// Commits, kills the app, and boots it so many days later.
    void ComeBack(int days);

    static ScreenRoot& Host() { return BaseFrameworkView::ScreenRoot(); }
    static PopupManager& Popups() { return *Host().popupManager; }
    static std::string TopPopup();
    static bool IsVisible(std::string_view node) { return NodeNamed(node)->ActiveInHierarchy(); }
    static std::string Text(std::string_view node) { return Find<Label>(node)->text; }

private:
    int buttons_ = 0;
};

}  // namespace Orvik
