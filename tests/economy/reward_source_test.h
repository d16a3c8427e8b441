#pragma once

#include "core/saves/reactive_player_daily_data.h"
#include "core/saves/reactive_player_data.h"
#include "engine/ui.h"
#include "support/framework/framework_test.h"
#include "ui/popups/base_popup.h"
#include "ui/popups/popup_manager.h"

namespace Orvik {

/// An app with the reward popup, which grants a second after it opens and closes a second later.
class RewardSourceTest : public FrameworkTest {
protected:
    RewardSourceTest() { AddPopup(R"({"name": "Reward", "components": {"PopupShowReward": {}}})"); }

    void AddPopup(std::string_view json) { AddNode("Popups", json); }
    static void Open(std::string_view popupClass) { Find<PopupManager>()->ShowPopup(popupClass); }
    static void Click(std::string_view button) { Find<Button>(button)->Click(); }
    static std::string Text(std::string_view label) { return Find<Label>(label)->text; }
    static int Gold() { return PlayerData().gold.Value(); }

    void FinishReward() { RunSeconds(2.5f); }
    /// Dies before the reward popup has granted anything.
    void KillAtOnce() {
        RunFrames();
        Reboot();
    }
    void ComeBackAfterDays(int days) {
        RunFrames();
        WallClock::Advance(TimeSpan::FromDays(days));
        Reboot();
    }
};

}  // namespace Orvik
