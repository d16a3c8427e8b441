/*
 * Carries a selected integer to its bindings, either when it changes, when the view is enabled or
 * when a watched event fires. Those paths meet in UpdateData, which hands the value to Push. The
 * text variant has its own subscription, which lasts only while it is enabled.
 */
#include "binding/sources/index_property_source_retriever.h"

#include "animation/counters/tween_display_text.h"
#include "binding/actions/property_change_scripts.h"

namespace Orvik {

ENGINE_REGISTER(IndexPropertySourceRetriever, PlayerDataText, IndexPropertySourceRetrieverSimple);
ENGINE_REGISTER_METHODS(IndexPropertySourceRetriever, UpdateData, TestChange);

void IndexPropertySourceRetriever::Register() {
    if (!disable && FollowsChanges()) Property().Subscribe([this](int value) { UpdateData(value); }).AddTo(*this);
}

void IndexPropertySourceRetriever::OnEnable() {
    if (PushesOnEnable()) Refresh();
}

void IndexPropertySourceRetriever::OnKernelLoaded() {
    if (disable) return;
    if (!changeScripts.empty()) HandOver(Property(), changeScripts);
    WatchEvents(*this, [this] { Refresh(); });
}

void IndexPropertySourceRetriever::Refresh() {
    // Checked before UpdateData does so again, because Property() is evaluated first and would
    // select a source even for a disabled view.
    if (!disable) UpdateData(Property().Value());
}

void IndexPropertySourceRetriever::UpdateData(int val) {
    if (!disable) Push(val, Property(), {});
}

void IndexPropertySourceRetriever::Log(int value) const { Log::Info(std::to_string(value)); }

// Copies one way and overwrites the selector and bind lists that `convert` held.
void IndexPropertySourceRetriever::LogCustom() {
    // Only the shared parts are copied into the model.
    static_cast<PropertySelector&>(convert) = static_cast<const PropertySelector&>(*this);
    static_cast<PropertyBindLists&>(convert.bind) = static_cast<const PropertyBindLists&>(*this);
}

void PlayerDataText::OnEnable() {
    if (!tweenText) return;
    // Set without animation first, so that a later tween starts from the current value and not
    // from a stale one.
    tweenText->SetTo(Property().Value());
    Property().Subscribe([this](int value) { ShowValue(value); }).AddTo(UntilDisabled());
}

void PlayerDataText::ShowValue(int value) const {
    if (!IsPresent(tweenText)) return;
    if (tween) {
        tweenText->TweenTo(value);
    } else {
        tweenText->SetTo(value);
    }
}

}  // namespace Orvik
