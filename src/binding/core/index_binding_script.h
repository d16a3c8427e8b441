#pragma once

#include "binding/core/base_binding_action.h"
#include "foundation/collections/present_entries.h"
#include "foundation/records/value_records.h"

namespace Orvik {

/// What every list of integer bindings holds.
class IndexBindingScriptBase : public BaseBindingAction {
public:
    virtual void OnChanged(int value) = 0;
    /// A second channel, which few kinds have.
    virtual void OnChanged2(int /*index*/) {}
    void OnShow(bool /*overwritten*/) override {}

    ENGINE_TYPE(IndexBindingScriptBase, BaseBindingAction, ())
};

using IndexBindings = std::vector<Ref<IndexBindingScriptBase>>;

/// The arithmetic that a binding applies to what it is pushed, and the bindings that it feeds in turn.
struct IndexScriptSharedSetting {
    int lastValue = 0;
    /// Chooses between a kind's alternative tables.
    int index2 = 0;
    std::vector<IntFloat> sounds;
    int add = 0;
    /// Each takes part when it is at least 1.
    int divide = -1;
    int mod = -1;
    IndexBindings others;
    IndexBindings othersComputed;
    /// Fed like `others`, after them.
    IndexBindings othersIndex2;
    /// Their secondary index follows the computed value.
    IndexBindings othersComputedIndex2;
    /// Pushed this binding's secondary index.
    IndexBindings index2ToOther1;

    ENGINE_RECORD(IndexScriptSharedSetting, (lastValue, index2, sounds, add, divide, mod, others, othersComputed,
                                             othersIndex2, othersComputedIndex2, index2ToOther1))
};

/// An integer binding with a pipeline: divide, modulo, add, remap. A kind overrides `OnValueChanged`, calls the base
/// and shows the result.
class IndexBindingScript : public IndexBindingScriptBase {
public:
    IndexScriptSharedSetting sharedSetting;
    bool ignoreValidate = false;
    bool onChangedRandomOnEnable = false;
    /// A computed value that is listed here becomes its position in the list.
    std::vector<int> computedRemaps;

    /// Pushes are dropped while this is set.
    bool Ignore() const { return ignore_; }
    void SetIgnore(bool ignore) { ignore_ = ignore; }

    void OnChanged(int index) override;
    void OnChangedBoolean(bool toggle) { OnChanged(toggle ? 1 : 0); }
    void OnChangedTypeValue(int type, int index);
    void OnChangedRandom() { OnChanged(Random::Range(0, Size())); }
    void OnChangedLastValue() { OnValueChanged(lastComputed_); }
    void OnShow(bool overwritten) override;
    void SetIndex2(int value);

    virtual void OnChangedType(int /*type*/) {}
    virtual void OnValueChanged(int computedValue);
    /// How many entries the kind can show.
    virtual int Size() const { return 0; }
    int GetRemap(int computed) const;

    // Editing aids, which nothing calls during play.
    virtual void CopySetting() {}
    virtual bool IsNoComponent() const { return false; }
    virtual void LoadIndex(int /*index*/) {}
    virtual void LoadComponent() {}
    virtual void LoadOther() { LinkSiblings(&IndexScriptSharedSetting::others); }
    virtual void LoadOtherCompute() { LinkSiblings(&IndexScriptSharedSetting::othersComputed); }

protected:
    void OnEnable() override;
    virtual void PlaySoundOnChanged();

    int LastComputed() const { return lastComputed_; }

private:
    void LinkSiblings(IndexBindings IndexScriptSharedSetting::* links);

    /// What `OnShow` replays. The first push is shown but not stored.
    int index_ = 0;
    int lastComputed_ = 0;
    int depth_ = 0;
    bool overwritten_ = false;
    bool ignore_ = false;

    ENGINE_TYPE(IndexBindingScript, IndexBindingScriptBase,
                (sharedSetting, ignoreValidate, onChangedRandomOnEnable, index_, computedRemaps, lastComputed_))
};

namespace OrvikExtensions {

template <std::derived_from<IndexBindingScriptBase> Binding>
void OnChanged(const std::vector<Ref<Binding>>& bindings, int value) {
    ForEachPresent(
        bindings, [value](IndexBindingScriptBase& binding) { binding.OnChanged(value); }, "IndexBindingScript is null");
}

template <std::derived_from<IndexBindingScriptBase> Binding>
void OnChangedBoolean(const std::vector<Ref<Binding>>& bindings, bool value) {
    OnChanged(bindings, value ? 1 : 0);
}

}  // namespace OrvikExtensions
}  // namespace Orvik
