#pragma once

#include "binding/core/index_binding_script.h"
#include "binding/values/value_retrievers.h"
#include "foundation/records/int_records.h"

namespace Orvik {

/// Names an integer, or a list of them, somewhere in the running game.
struct IntRetrieverItem {
    ENGINE_NESTED_ENUM(DataEnumByName, View, GameController, RootView, CurrentGameSetting, GameSetting, CurrentLevel,
                       GameSettingSharedData, FrameworkSharedData);

    DataEnumByName dataEnum = DataEnumByName::View;
    Ref<BaseFrameworkView> view;
    std::string propertyName;
    /// The slot of a shared table, and what is added while `adjust` is 0.
    IntInt keyAndAdjust;
    int adjust = 0;

    int GetValue() const { return Unadjusted() + (adjust != 0 ? adjust : keyAndAdjust.value2); }
    /// Without any adjustment.
    std::vector<int> GetValues() const;

    ENGINE_RECORD(IntRetrieverItem, (dataEnum, view, propertyName, keyAndAdjust, adjust))

private:
    int Unadjusted() const;
};

class IntValueRetriever : public IntValueRetrieverBase {
public:
    std::vector<IntRetrieverItem> items;

    int Item(int index) const override { return items.at(index).GetValue(); }
    int Length() const override { return Count(items); }
    std::vector<int> GetArrayInt(int index) const override { return items.at(index).GetValues(); }

    ENGINE_TYPE(IntValueRetriever, IntValueRetrieverBase, (items))
};

/// Fixed values.
class IntValueRetrieverDummy : public IntValueRetrieverBase {
public:
    std::vector<int> values;

    int Item(int index) const override { return values.at(index); }
    int Length() const override { return Count(values); }

    ENGINE_TYPE(IntValueRetrieverDummy, IntValueRetrieverBase, (values))
};

/// Values of the level's save.
class IntValueRetrieverGameSave : public IntValueRetrieverBase {
public:
    std::vector<int> keys;

    int Item(int index) const override;
    int Length() const override { return Count(keys); }

    ENGINE_TYPE(IntValueRetrieverGameSave, IntValueRetrieverBase, (keys))
};

/// Custom slots of the session's record.
class IntValueRetrieverSessionData : public IntValueRetrieverBase {
public:
    std::vector<int> keys;

    int Item(int index) const override;
    int Length() const override { return Count(keys); }

    ENGINE_TYPE(IntValueRetrieverSessionData, IntValueRetrieverBase, (keys))
};

struct ListIndexBindingScript {
    IndexBindings scripts;

    ENGINE_RECORD(ListIndexBindingScript, (scripts))
};

/// Slots of `SharedData`, which it also shows when it is enabled.
class IntValueRetrieverSharedData : public IntValueRetrieverBase {
public:
    /// Only `DummyAll` lets the stand-by values in.
    ENGINE_NESTED_ENUM(Dummy, NoDummy, DummyOnEditorOnly, DummyAll);

    Dummy dummy = Dummy::NoDummy;
    /// The slot, what is added, whether there is a stand-by value, and that value.
    std::vector<IntIntBoolInt> keys;
    /// One list for each key.
    std::vector<ListIndexBindingScript> updateOnEnables;

    int Item(int index) const override;
    int Length() const override { return Count(keys); }
    void LogCustom() override;

protected:
    void OnEnable() override;

    ENGINE_TYPE(IntValueRetrieverSharedData, IntValueRetrieverBase, (dummy, keys, updateOnEnables))
};

/// The slots that hold the shared product.
class IntValueRetrieverSharedProductData : public IntValueRetrieverBase {
public:
    static constexpr std::array Keys{1, 2, 3, 4, 5};

    int Item(int index) const override { return SharedData().at(Keys.at(index)); }
    int Length() const override { return Count(Keys); }

    ENGINE_TYPE(IntValueRetrieverSharedProductData, IntValueRetrieverBase, ())
};

}  // namespace Orvik
