/*
 * Empties the session and wave records in place, base part first.
 */
#include "core/saves/session_data.h"

#include "core/events/subject_controller.h"

namespace Orvik {

ENGINE_REGISTER(ReactiveSessionData, ReactiveWaveData);

void ReactiveSessionData::Clear() {
    BaseReactiveData::Clear();
    offerChecker.ClearDict();
    packShowed.ClearDict();
}

// Clears the base part alone, so that making a record does not fire the event that `Clear` does.
ReactiveWaveData::ReactiveWaveData() { BaseReactiveData::Clear(); }

void ReactiveWaveData::Clear() {
    BaseReactiveData::Clear();
    coin.Set(0);
    currentScore.Set(0);
    adsRewardCounter.ClearDict();
    adsRewardTaken.ClearDict();
    adsTimeTick.ClearDict();
    SubjectController::FireEventToUpdateAdsAndQuest();
}

}  // namespace Orvik
