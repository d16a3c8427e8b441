/*
 * Gives a node's button extra effects on a click: a light vibration with a sound, or an analytics
 * event. Both add-ons subscribe once, at first run, through `ListenToClicks`, and leave the
 * button's own work alone.
 */
#include "binding/buttons/click_add_ons.h"

#include "binding/core/toggle_script.h"
#include "core/audio/short_hand.h"
#include "core/kernel/kernel.h"
#include "engine/ui/controls/button.h"
#include "sdk/analytics/fire_base_controller.h"

namespace Orvik {
namespace {

// The subscription is tied to the add-on, because the listeners capture its `this` and must not
// outlive it.
void ListenToClicks(Component& addOn, Action listener) {
    const Ref<Button> button = addOn.GetComponent<Button>();
    if (IsPresent(button, "the node has no button")) button->Clicked.Subscribe(std::move(listener)).AddTo(addOn);
}

}  // namespace

ENGINE_REGISTER(ButtonClickSoundScript, ButtonLogEvent, LoginFacebookButton);

void ButtonClickSoundScript::OnFirstRun() {
    ListenToClicks(*this, [this] {
        ShortHand::LightFeedBack();
        ShortHand::PlaySound(sound);
    });
}

void ButtonLogEvent::OnFirstRun() {
    ListenToClicks(*this, [this] {
        // Looked up at each click, not at first run. Without a controller or an event name nothing
        // is sent.
        const Ref<FireBaseController> analytics = Kernel::ResolveDirty<FireBaseController>();
        if (analytics && !eventName.empty()) analytics->LogEvent(eventName, paramName, paramValue);
    });
}

}  // namespace Orvik
