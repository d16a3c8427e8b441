#pragma once

#include "economy/profile/leader_board.h"

/// The board that needs no network: the player's best score among made-up rivals.

namespace Orvik {

class LeaderBoardItemView_Fake : public LeaderBoardRow {
public:
    void SetData(const LeaderBoardData& data);

    ENGINE_TYPE(LeaderBoardItemView_Fake, LeaderBoardRow, ())
};

class PopupLeaderBoard_FakeDataGenerator : public BaseFrameworkView {
public:
    /// The first and second halves of the names that `LogCustom` makes up.
    std::vector<std::string> names1;
    std::vector<std::string> names2;
    /// The rivals, in any order.
    std::vector<LeaderBoardData> leaderBoard;

    /// Up to `take` rows round the player's, whose place on the whole board is `playerIndex`. A tie goes to the rival.
    std::vector<LeaderBoardData> GetData(int take, int& playerIndex) const;
    /// An editing aid: makes up a hundred rivals.
    void LogCustom() override;

    ENGINE_TYPE(PopupLeaderBoard_FakeDataGenerator, BaseFrameworkView, (names1, names2, leaderBoard))
};

class PopupLeaderBoard_Fake : public BasePopup {
public:
    PoolCollection<LeaderBoardItemView_Fake> leaderBoard;
    /// Rows in the scene, which are used before new ones are made.
    std::vector<Ref<LeaderBoardItemView_Fake>> viewFirsts;
    /// Outside the list; it is given the score alone.
    Ref<LeaderBoardItemView_Fake> player;
    IndexBindings playerRank;
    Ref<PopupLeaderBoard_FakeDataGenerator> fakeDataGenerator;
    int take = 0;

    void OnShowHandler(WhenPopupClose whenClose) override;
    void UpdateStatus();

protected:
    void Register() override;

private:
    void ShowRows();

    ENGINE_TYPE(PopupLeaderBoard_Fake, BasePopup,
                (leaderBoard, viewFirsts, player, playerRank, fakeDataGenerator, take))
};

}  // namespace Orvik
