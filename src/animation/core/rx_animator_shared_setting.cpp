/*
 * Works out two settings that a script set in the data can take over: the wait before an in and
 * the callback published after it.
 */
#include "animation/core/rx_animator_shared_setting.h"

#include "animation/core/base_rx_animator.h"
#include "binding/core/index_binding_script.h"
#include "binding/core/toggle_script.h"
#include "binding/values/value_retrievers.h"
#include "engine/render/renderers/particle_system.h"
#include "ui/behaviours/get_point_script_base.h"

namespace Orvik {

ENGINE_REGISTER(RxAnimatorSharedSetting);

float RxAnimatorSharedSetting::DelayBeforeIn() const {
    // `delayStart` is added whichever source gives the delay, so 0.5 from the script and a
    // `delayStart` of 0.2 wait 0.7.
    return (delayScript ? delayScript->GetValue(delayScriptIndex) : delayBeforeIn) + delayStart;
}

std::optional<PointParameter> RxAnimatorSharedSetting::AfterInCallBack() const {
    constexpr BuiltInEnumType kKind = BuiltInEnumType::GlobalCallBackEnum;
    if (afterInCallBack == 0) return std::nullopt;
    return afterInParameterScript ? afterInParameterScript->GetPoint(kKind, afterInCallBack)
                                  : PointParameter(kKind, afterInCallBack);
}

}  // namespace Orvik
