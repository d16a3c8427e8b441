#pragma once

#include "binding/core/index_binding_script.h"
#include "binding/core/toggle_script.h"
#include "core/pools/pool_collection.h"
#include "economy/profile/profile_records.h"
#include "ui/popups/base_popup.h"

namespace Orvik {

class BindingToStringTextChange;

/// What the rows of both leaderboards show.
class LeaderBoardRow : public PoolItem {
public:
    IndexBindings rank;
    Ref<BindingToStringTextChange> profileName;
    Ref<IndexBindingScriptBase> score;
    Ref<IndexBindingScript> avatarBindings;
    /// On in the player's own row.
    Toggles isCurrent;

protected:
    void ShowEntry(const LeaderBoardData& entry);

    ENGINE_TYPE(LeaderBoardRow, PoolItem, (rank, profileName, score, avatarBindings, isCurrent))
};

/// A row of the online board. Its avatar is drawn at random until the service names one.
class LeaderBoardItemView : public LeaderBoardRow {
public:
    /// `imageUrl` is the avatar's index in decimal.
    void SetData(const std::string& imageUrl, int rankIndex, const std::string& playerName, int playerScore);
    void UpdateAvatar();

protected:
    void Register() override;

private:
    std::string url_;
    int randomAvt_ = 0;

    ENGINE_TYPE(LeaderBoardItemView, LeaderBoardRow, ())
};

/// The online board.
class PopupLeaderBoard : public BasePopup {
public:
    PoolCollection<LeaderBoardItemView> leaderBoard;
    /// Rows in the scene, which are used before new ones are made.
    std::vector<Ref<LeaderBoardItemView>> viewFirsts;
    Ref<LeaderBoardItemView> player;
    IndexBindings playerRank;
    /// Despite the name, pushed true when the player is logged in.
    Toggles onNotLogin;
    Toggles haveData;

    void UpdateStatus();

protected:
    void Register() override;

    ENGINE_TYPE(PopupLeaderBoard, BasePopup, (leaderBoard, viewFirsts, player, playerRank, onNotLogin, haveData))
};

}  // namespace Orvik
