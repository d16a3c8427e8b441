/*
 * Fetches integers from many places in the running game behind one retriever interface.
 * `IntRetrieverItem` picks its source by `dataEnum`, and the retriever classes map a position to
 * an item, a fixed value, a save key, a session slot or a shared slot. Values are read on each
 * call, not kept here.
 */
#include "binding/values/int_retrievers.h"

#include "core/kernel/root_view.h"
#include "core/saves/session_data.h"
#include "core/settings/game_setting.h"
#include "foundation/reflection/reflection_extension.h"
#include "game/flow/base_game_controller.h"

namespace Orvik {

using ReflectionExtension::GetIntValue;
using ReflectionExtension::GetIntValues;

ENGINE_REGISTER(IntRetrieverItem, IntValueRetriever, IntValueRetrieverDummy, IntValueRetrieverGameSave,
                IntValueRetrieverSessionData, ListIndexBindingScript, IntValueRetrieverSharedData,
                IntValueRetrieverSharedProductData);

// Yields the raw number. `GetValue` then adds `adjust`, or `keyAndAdjust.value2` when `adjust` is
// 0: a raw 4 with `adjust` 0 and `value2` 2 gives 6.
int IntRetrieverItem::Unadjusted() const {
    using App = BaseFrameworkView;
    // Only the two shared-data cases use `keyAndAdjust.value`, as a slot number. `CurrentLevel`
    // needs neither a name nor a slot, and the others look up `propertyName`.
    switch (dataEnum) {
        case DataEnumByName::View: return GetIntValue(*view, propertyName);
        case DataEnumByName::GameController: return GetIntValue(App::BaseGameController(), propertyName);
        case DataEnumByName::RootView: return GetIntValue(*RootView::rootView(), propertyName);
        case DataEnumByName::CurrentGameSetting:
            return App::BaseGameController().GetIntCurrentGameSetting(propertyName);
        case DataEnumByName::GameSetting: return GetIntValue(App::GameSetting(), propertyName);
        case DataEnumByName::CurrentLevel: return App::LevelInt();
        case DataEnumByName::GameSettingSharedData: return App::GameSetting().sharedSetting.at(keyAndAdjust.value);
        case DataEnumByName::FrameworkSharedData: return App::SharedData().at(keyAndAdjust.value);
    }
    // Reached when `dataEnum` holds a number that matches no enumerator.
    throw std::out_of_range("dataEnum");
}

std::vector<int> IntRetrieverItem::GetValues() const {
    using App = BaseFrameworkView;
    // A lookup that yields no list becomes an empty one, so callers need not tell the two apart.
    const auto orNone = [](const std::optional<std::vector<int>>& values) {
        return values.value_or(std::vector<int>());
    };
    switch (dataEnum) {
        case DataEnumByName::View: return orNone(GetIntValues(*view, propertyName));
        case DataEnumByName::GameController: return orNone(GetIntValues(App::BaseGameController(), propertyName));
        case DataEnumByName::RootView: return orNone(GetIntValues(*RootView::rootView(), propertyName));
        case DataEnumByName::CurrentGameSetting:
            return orNone(App::BaseGameController().GetIntArrayCurrentGameSetting(propertyName));
        case DataEnumByName::GameSetting: return orNone(GetIntValues(App::GameSetting(), propertyName));
        // The level is a single number, so it comes back as a list of one.
        case DataEnumByName::CurrentLevel: return {App::LevelInt()};
        case DataEnumByName::GameSettingSharedData: return App::GameSetting().sharedSetting;
        // Copies the whole shared table; unlike `Unadjusted`, it ignores the slot in
        // `keyAndAdjust`.
        case DataEnumByName::FrameworkSharedData: return {App::SharedData().begin(), App::SharedData().end()};
    }
    throw std::out_of_range("dataEnum");
}

// `index` is a position in `keys`; the entry there is what the save is asked for. A position
// outside the list throws.
int IntValueRetrieverGameSave::Item(int index) const { return BaseGameController().GetGameSaveValue(keys.at(index)); }

int IntValueRetrieverSessionData::Item(int index) const {
    return SessionData().GetCustomProperty(keys.at(index)).Value();
}

int IntValueRetrieverSharedData::Item(int index) const {
    const IntIntBoolInt& key = keys.at(index);
    const bool standsBy = dummy == Dummy::DummyAll && key.value3;
    // `value2` is added to either source. With `DummyAll`, a key of (3, 10, true, 5) gives 15
    // without reading slot 3; in the other modes it gives slot 3 plus 10.
    return (standsBy ? key.value4 : SharedData().at(key.value)) + key.value2;
}

void IntValueRetrieverSharedData::OnEnable() {
    // List `i` receives the value of key `i`, so there must be no more lists than keys, or `Item`
    // throws. Keys beyond the last list are simply not pushed.
    for (int i = 0; i < Count(updateOnEnables); ++i) OrvikExtensions::OnChanged(updateOnEnables[i].scripts, Item(i));
}

void IntValueRetrieverSharedData::LogCustom() {
    for (const int value : Values()) Log::Error(std::to_string(value));
}

}  // namespace Orvik
