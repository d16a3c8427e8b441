#pragma once

#include "binding/core/index_binding_script.h"
#include "ui/dialogs/base_dialog.h"

namespace Orvik {

class RewardView;

/// Pauses the game and counts down to an interstitial, for which the player gets a small reward.
class DialogAdBreak : public BaseDialog {
public:
    /// In real seconds; 0 is shown for one more.
    int waitTime = 3;
    Ref<RewardView> rewardView;
    IndexBindings countDown;

    void Show() override;
    void Close() override;

protected:
    void OnKernelLoaded() override;
    void OnDisable() override;

private:
    Routine CountDown();

    bool holdsPause_ = false;

    ENGINE_TYPE(DialogAdBreak, BaseDialog, (waitTime, rewardView, countDown))
};

}  // namespace Orvik
