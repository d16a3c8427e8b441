/*
 * Fills leaderboard rows and the player's own panel. ShowEntry pushes the fields that both kinds
 * of row share, while the online row works out its avatar and whether it belongs to the player.
 * UpdateStatus takes name and rank from the profile service and the score from the player's save.
 */
#include "economy/profile/leader_board.h"

#include "binding/kinds/string_text_binding.h"
#include "core/saves/reactive_player_data.h"
#include "economy/profile/play_fab_manager2.h"

namespace Orvik {

ENGINE_REGISTER(LeaderBoardRow, LeaderBoardItemView, PopupLeaderBoard);
ENGINE_REGISTER_METHODS(PopupLeaderBoard, UpdateStatus);

void LeaderBoardRow::ShowEntry(const LeaderBoardData& entry) {
    OrvikExtensions::OnChanged(isCurrent, entry.isPlayer);
    OrvikExtensions::OnChanged(rank, entry.rank);
    if (profileName) profileName->OnChanged(entry.name);
    if (score) score->OnChanged(entry.score);
}

void LeaderBoardItemView::Register() {
    if (avatarBindings) randomAvt_ = Random::Range(0, avatarBindings->Size());
}

void LeaderBoardItemView::SetData(const std::string& imageUrl, int rankIndex, const std::string& playerName,
                                  int playerScore) {
    // Registering draws the random avatar, which UpdateAvatar falls back on, so it has to come
    // first.
    CheckRegister();
    url_ = imageUrl;
    UpdateAvatar();

    const Ref<PlayFabManager2> service = PlayFabManager2::Current();
    // Rank and name must both match, since a name alone could belong to someone else.
    const bool isPlayer = service && rankIndex == service->Rank() && playerName == service->GetPlayerDisplayName();
    ShowEntry({.name = playerName, .score = playerScore, .rank = rankIndex, .isPlayer = isPlayer});
}

void LeaderBoardItemView::UpdateAvatar() {
    // The text "3" selects avatar 3. Text that is not a number keeps the previous index, which is
    // the random one until a number has been read.
    randomAvt_ = ParseInt(url_).value_or(randomAvt_);
    if (avatarBindings) avatarBindings->OnChanged(randomAvt_);
}

void PopupLeaderBoard::Register() {
    BasePopup::Register();
    if (!leaderBoard.prefabs.empty()) leaderBoard.Init(viewFirsts);
}

void PopupLeaderBoard::UpdateStatus() {
    const Ref<PlayFabManager2> service = PlayFabManager2::Current();
    OrvikExtensions::OnChanged(onNotLogin, service && service->Logged());
    if (!service || !player) return;

    if (service->Logged() && player->profileName) player->profileName->OnChanged(service->GetPlayerDisplayName());
    const auto showRank = [this, service] { OrvikExtensions::OnChanged(playerRank, service->Rank()); };
    // LoadPlayerRank does not call back, so this direct call is what shows the rank.
    showRank();
    service->LoadPlayerRank(WhileAlive(showRank));
    if (player->score) player->score->OnChanged(PlayerData().bestScore.Value());
}

}  // namespace Orvik
