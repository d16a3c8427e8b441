#pragma once

#include "core/kernel/base_service.h"
#include "economy/profile/profile_records.h"
#include "engine/render/sprite.h"

namespace Orvik {

class FacebookController;
class PlayerPrefInt;

/// The profile and leaderboard service. It keeps the local profile. There is no online board behind it, so the player
/// is never logged in, and the online operations do nothing and never call back.
class PlayFabManager2 : public BaseService {
public:
    /// The leaderboard's statistic.
    static constexpr std::string_view Key = "BestScore";

    Ref<FacebookController> facebookController;
    Sprite avatar;
    int totalAvatar = 8;

    Subject<std::string> onNameChanged;
    Subject<int> onAvatarChanged;
    Subject<int> onBestScoreChanged;
    Subject<int> onRankChanged;

    /// The host's service with its profile loaded, also within the first second. Null, and logged, when there is none.
    static Ref<PlayFabManager2> Current();
    /// The avatar of the player's row on the simulated board.
    static PlayerPrefInt BoardAvatar();

    const std::optional<PlayerProfileModel>& PlayerProfile() const { return playerProfile_; }
    std::string GetPlayerDisplayName() const { return playerProfile_ ? playerProfile_->displayName : ""; }
    int AvatarInGame() const { return playerProfile_ ? playerProfile_->avatarIndex : 0; }
    int TotalAvatar() const { return totalAvatar; }

    void UpdateDisplayName(const std::string& displayName);
    /// The caller saves.
    void UpdateAvatarIndex(int index);
    void SaveLocal() { Profile().Save(); }

    bool Logged() const { return false; }
    int Rank() const { return 0; }
    int BestScore() const { return 0; }
    int GlobalBestScore() const { return 0; }
    std::vector<ProfileData> AroundPeople() const { return {}; }

    void LoadGlobalBestScore(const Action& /*action*/) {}
    void LoadPlayerRank(const Action& /*action*/) {}
    void GetLeaderBoardRank(const Action& /*action*/) {}
    void UpdateBestScore(int /*bestScoreValue*/, bool /*isNewBest*/) {}
    void SetBestScore(int /*score*/) {}
    void UpdateAvatar(const std::string& /*avt*/) {}
    void LoadPlayerRankAround(int /*count*/) {}

protected:
    void Register() override;

private:
    PlayerProfileModel& Profile();

    std::optional<PlayerProfileModel> playerProfile_;

    ENGINE_TYPE(PlayFabManager2, BaseService, (facebookController, avatar, totalAvatar))
};

}  // namespace Orvik
