/*
 * Builds a local leaderboard from a list of made-up rivals and the player's saved best score, and
 * shows the part of it round the player. Showing the popup updates the player's score, adds one to
 * a stored show counter and refills the pooled rows from GetData. GetData merges, sorts and ranks
 * a copy, so the stored rivals stay as they are.
 */
#include "economy/profile/fake_leader_board.h"

#include "core/preferences/player_prefs.h"
#include "core/saves/reactive_player_data.h"
#include "economy/profile/play_fab_manager2.h"

namespace Orvik {
namespace {

constexpr int kRivals = 100;
constexpr int kRivalAvatars = 10;
constexpr int kWidestGap = 99;
constexpr int kRowsShown = 10;

std::string AnyOf(const std::vector<std::string>& names) {
    return names.empty() ? "" : names[Random::Range(0, Count(names))];
}

}  // namespace

ENGINE_REGISTER(LeaderBoardItemView_Fake, PopupLeaderBoard_FakeDataGenerator, PopupLeaderBoard_Fake);

void LeaderBoardItemView_Fake::SetData(const LeaderBoardData& data) {
    CheckRegister();
    ShowEntry(data);
    Log::Error("avatarBindings.OnChanged(data.avatarIndex)");
    if (avatarBindings && avatarBindings->Size() > 0) avatarBindings->OnChanged(data.avatarIndex);
}

void PopupLeaderBoard_FakeDataGenerator::LogCustom() {
    leaderBoard.clear();
    for (int score = 0; Count(leaderBoard) < kRivals;) {
        // Each rival scores 1 to 99 more than the one before, so no two rivals tie and the last
        // has between 100 and 9,900.
        score += Random::Range(1, kWidestGap + 1);
        std::string name = AnyOf(names1);
        name += AnyOf(names2);
        leaderBoard.push_back({.avatarIndex = Random::Range(0, kRivalAvatars), .name = name, .score = score});
    }
}

std::vector<LeaderBoardData> PopupLeaderBoard_FakeDataGenerator::GetData(int take, int& playerIndex) const {
    std::vector<LeaderBoardData> rows = leaderBoard;
    rows.push_back({.avatarIndex = PlayFabManager2::BoardAvatar().Value(),
                    .name = "Player",
                    .score = PlayerData().bestScore.Value(),
                    .isPlayer = true});
    // Until the sort is done, rank holds the position in the list, which settles equal scores. The
    // player was added last and so comes after any rival with the same score.
    for (int i = 0; i < Count(rows); ++i) rows[i].rank = i;
    std::ranges::sort(rows, [](const LeaderBoardData& a, const LeaderBoardData& b) {
        return a.score != b.score ? a.score > b.score : a.rank < b.rank;
    });
    // Ranks now become places on the whole board, counted from 0. This happens before the cut, so
    // a shown row keeps its true place.
    for (int place = 0; place < Count(rows); ++place) {
        rows[place].rank = place;
        if (rows[place].isPlayer) playerIndex = place;
    }

    // Limiting take first keeps the upper bound of the next clamp from going below zero. With 101
    // rows and 10 wanted, a player at place 50 gets rows 45 to 54, one at place 2 gets 0 to 9, and
    // one at place 100 gets 91 to 100.
    take = std::clamp(take, 0, Count(rows));
    const auto first = rows.begin() + std::clamp(playerIndex - take / 2, 0, Count(rows) - take);
    return {first, first + take};
}

void PopupLeaderBoard_Fake::Register() {
    BasePopup::Register();
    if (!leaderBoard.prefabs.empty()) leaderBoard.Init(viewFirsts);
}

void PopupLeaderBoard_Fake::OnShowHandler(WhenPopupClose whenClose) {
    BasePopup::OnShowHandler(whenClose);
    Log::Info("loading");
    UpdateStatus();
    PlayerPrefInt showTimes("popupleaderboard_fake_show_time");
    showTimes.SetValue(showTimes.Value() + 1);
    ShowRows();
}

void PopupLeaderBoard_Fake::UpdateStatus() {
    if (player && player->score) player->score->OnChanged(PlayerData().bestScore.Value());
}

void PopupLeaderBoard_Fake::ShowRows() {
    if (!fakeDataGenerator || leaderBoard.prefabs.empty())
        return Log::Error("the leaderboard has no rivals or no rows");

    // The rows of the last show go back to the pool first, or the new ones would be added to them.
    leaderBoard.ReturnAll();
    int playerIndex = 0;
    for (const LeaderBoardData& entry : fakeDataGenerator->GetData(kRowsShown, playerIndex)) {
        const Ref<LeaderBoardItemView_Fake> row = leaderBoard.Rent(0);
        // Moving each rented row to the end in turn puts the rows on screen in the order of the
        // entries, whatever order the pool hands them out in.
        row->GetNode().SetAsLastSibling();
        row->SetData(entry);
    }
}

}  // namespace Orvik
