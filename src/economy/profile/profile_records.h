#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// The player's name and avatar, kept in the preferences.
struct PlayerProfileModel {
    static constexpr std::array<std::string_view, 5> Names{"Mangoes", "Banana", "Tomatoes", "Strawberry", "Chocolate"};

    std::string displayName;
    int score = 0;
    int avatarIndex = 0;

    /// The stored profile, or one with a name drawn at random, which is not stored until it is saved.
    static PlayerProfileModel Load();
    void Save() const;

    ENGINE_RECORD(PlayerProfileModel, (displayName, score, avatarIndex))
};

/// A row of the online leaderboard.
struct ProfileData {
    std::string name;
    int score = 0;
    int rank = 0;
    int avatar = 0;
    int state = 0;

    [[nodiscard]] ProfileData Clone() const { return *this; }

    ENGINE_RECORD(ProfileData, (name, score, rank, avatar, state))
};

ENGINE_ENUM(Gender, Male, Female, Other);

struct UserInfo {
    std::string Name;
    int Age = 0;
    Orvik::Gender Gender = Orvik::Gender::Male;

    ENGINE_RECORD(UserInfo, (Name, Age, Gender))
};

/// A row of the simulated leaderboard.
struct LeaderBoardData {
    int avatarIndex = -1;
    std::string name;
    int score = 0;
    /// From 0.
    int rank = 0;
    bool isPlayer = false;

    ENGINE_RECORD(LeaderBoardData, (avatarIndex, name, score, rank, isPlayer))
};

}  // namespace Orvik
