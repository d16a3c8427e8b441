#include "animation/channels/rx_turn_off_scroll_rect_then_focus.h"

#include "binding/core/targets.h"
#include "engine/ui/controls/scroll_view.h"

namespace Orvik {

ENGINE_REGISTER(RxTurnOffScrollRectThenFocus);

Ref<Node> RxTurnOffScrollRectThenFocus::Content() const { return scrollRect->content; }

Routine RxTurnOffScrollRectThenFocus::ThisDoAnimate_In() {
    if (!IsPresent(scrollRect)) co_return;
    // A replaced run is freed later, and must not switch the view on then.
    switchedOff_.Dispose();
    scrollRect->SetEnabled(false);

    SubscriptionGroup untilRunEnds;
    switchedOff_ = Subscription::OnDispose([view = scrollRect] { SetTargetsEnabled(true, view); }).AddTo(untilRunEnds);
    co_await RealSeconds(delayToEnable);
}

}  // namespace Orvik
