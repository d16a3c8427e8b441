/*
 * Connects a reactive integer array, chosen by settings, to switches that compare its first two
 * values with a wanted pair. Once the kernel is loaded, the view has its model find the array and
 * subscribes to it. Each array that arrives is then offered to every entry in `binds`, which works
 * out its own on or off state.
 */
#include "binding/sources/array_property_source.h"

#include "core/kernel/root_view.h"
#include "core/saves/reactive_player_daily_data.h"
#include "core/saves/reactive_player_data.h"
#include "core/saves/reactive_player_weekly_data.h"
#include "core/saves/session_data.h"
#include "foundation/reflection/reflection_extension.h"
#include "foundation/timing/deferred_calls.h"
#include "game/flow/base_game_controller.h"

namespace Orvik {

ENGINE_REGISTER(ArrayIntPropertySourceRetrieverModelBase, IntIntSetActive, BaseArrayIntPropertySourceRetriever,
                ArrayIntPropertySourceRetrieverSimple);

// Only a successful selection is kept. After a null result the next call selects again, so a
// source that appears later can still be found.
ReactiveArrayInt* ArrayIntPropertySourceRetrieverModelBase::Property() {
    if (!property_) {
        const ReactiveArrayInt* selected = Select();
        if (!selected) return nullptr;
        property_.Link(*selected);
    }
    return &*property_;
}

// Components are searched by `propertyName`, while save records are addressed by
// `customPropertyEnum`. The setting that a source does not use is ignored.
ReactiveArrayInt* ArrayIntPropertySourceRetrieverModelBase::Select() const {
    using App = BaseFrameworkView;
    const auto memberOf = [this](const Component& owner) {
        return ReflectionExtension::GetMember<ReactiveArrayInt, ArrayIntReactiveProperty>(owner, propertyName);
    };
    const auto slotOf = [this](BaseReactiveData& record) {
        return &record.GetCustomArrayIntProperty(customPropertyEnum);
    };

    switch (dataEnum) {
        case ArrayIntDataEnum::GameController: return memberOf(App::BaseGameController());
        case ArrayIntDataEnum::RootView: return memberOf(*RootView::rootView());
        case ArrayIntDataEnum::View: return view ? memberOf(*view) : nullptr;
        case ArrayIntDataEnum::GameSaveArrayIntProperty: return nullptr;
        case ArrayIntDataEnum::CustomPlayerArrayIntProperty: return slotOf(App::PlayerData());
        case ArrayIntDataEnum::CustomDailyArrayIntProperty: return slotOf(App::DailyData());
        case ArrayIntDataEnum::CustomWeeklyArrayIntProperty: return slotOf(App::WeeklyData());
        case ArrayIntDataEnum::CustomSessionArrayIntProperty: return slotOf(App::SessionData());
        case ArrayIntDataEnum::CustomWaveArrayIntProperty: return slotOf(App::WaveData());
    }
    throw std::out_of_range("dataEnum");
}

void IntIntSetActive::OnChanged(const std::optional<ArrayInt>& arrayInt) const {
    // An absent or short array leaves the node and toggle in their last state; it does not switch
    // them off.
    if (arrayInt && Count(arrayInt->values) >= 2) OnChanged(arrayInt->values[0], arrayInt->values[1]);
}

void IntIntSetActive::OnChanged(int val, int val2) const {
    const auto accepts = [](int wanted, int actual) { return wanted <= kAny || wanted == actual; };
    // With value -999 and value2 3, the pair (7, 3) gives on and (7, 4) gives off. `reverse` swaps
    // the two after both halves have been combined.
    const bool on = (accepts(value, val) && accepts(value2, val2)) != reverse;
    if (go) go->SetActive(on);
    if (toggle) toggle->OnChanged(on);
}

void ArrayIntPropertySourceRetrieverSimple::OnKernelLoaded() {
    if (subscribeNextFrame) {
        // Tied to this view, so that the deferred call does not run on a view that is already
        // gone.
        OrvikExtensions::ExecuteInNextFrame([this] { Subscribe(); }).AddTo(*this);
    } else {
        Subscribe();
    }
}

void ArrayIntPropertySourceRetrieverSimple::Subscribe() {
    const ReactiveArrayInt* property = Property();
    // Without this check a missing source would be dereferenced below. The view logs it and stays
    // unbound.
    if (!property) return Log::Error(Describe() + " selects no array");

    const auto push = [this](const std::optional<ArrayInt>& array) {
        for (const IntIntSetActive& bind : binds) bind.OnChanged(array);
    };
    property->Subscribe(push).AddTo(*this);
}

}  // namespace Orvik
