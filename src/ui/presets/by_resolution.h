#pragma once

#include "binding/actions/action_interfaces.h"
#include "core/views/base_framework_view.h"
#include "engine/render/camera.h"
#include "ui/presets/nearest_aspect.h"

namespace Orvik {

/// A view with numbered presets, which a binding can choose among.
class PresetSettingView : public BaseFrameworkView, public IActionScript {
public:
    int testApplyPreset = 0;
    int testAddPreset = 0;
    /// Which list of presets is current, and which preset of it.
    int currentPresetIndex = 0;
    int currentIndex = 0;

    virtual void ApplySetting(int current, int index);
    virtual void ApplyPreset(int index) { currentIndex = index; }
    virtual void AddPresetTo(int /*index*/) {}
    virtual void AddPreset() {}

    ENGINE_TYPE(PresetSettingView, BaseFrameworkView,
                (testApplyPreset, testAddPreset, currentPresetIndex, currentIndex))
};

/// Adapts something to the shape of the screen, whenever it is asked to. It does not watch the screen.
class ByResolution : public PresetSettingView {
public:
    /// The screen host's camera when null.
    Ref<Camera> sourceCamera;
    bool applyOnEnable = false;
    /// They are applied after this one.
    std::vector<Ref<ByResolution>> others;
    int testFunction2 = 0;

    virtual Ref<Camera> Cam() const;
    float Aspect() const { return AspectChoice::AspectOf(Cam()); }

    virtual void Apply() = 0;
    void StartAction() override { Apply(); }

    /// Records the present state for the present aspect.
    virtual void AddCurrent() = 0;
    virtual void AddCurrentOther();

protected:
    void OnEnable() override;

    void ApplyOthers() { ForEachOther(&ByResolution::Apply); }
    void AddCurrentToOthers() { ForEachOther(&ByResolution::AddCurrent); }

private:
    void ForEachOther(void (ByResolution::*operation)());

    int depth_ = 0;

    ENGINE_TYPE(ByResolution, PresetSettingView, (sourceCamera, applyOnEnable, others, testFunction2))
};

/// The list of entries that every kind has.
template <class Entry>
class ByResolutionList : public ByResolution {
public:
    std::vector<Entry> conditions;

    /// Null unless one is less than `epsilon` away.
    Entry* NearestCondition(float epsilon = AspectChoice::kAnyDistance) {
        return conditions.empty() ? nullptr : AspectChoice::Nearest(conditions, Aspect(), epsilon);
    }

protected:
    /// The entry for the present aspect, which is added if need be.
    Entry& EntryToRecord() {
        if (Entry* found = NearestCondition(AspectChoice::kSameAspect)) return *found;
        return conditions.emplace_back(Entry{.aspect = Aspect()});
    }

    ENGINE_TEMPLATE_TYPE(ByResolutionList, ByResolution, (conditions))
};

/// A kind that applies its nearest entry as it stands, first when it first runs.
template <class Entry>
class NearestByResolution : public ByResolutionList<Entry> {
public:
    virtual void Apply(const Entry& entry) = 0;

    void Apply() override {
        const Entry* nearest = this->NearestCondition();
        if (!nearest) return;
        Apply(*nearest);
        this->ApplyOthers();
    }

protected:
    void OnFirstRun() override {
        if (!this->conditions.empty()) Apply();
    }

    ENGINE_TEMPLATE_TYPE(NearestByResolution, ByResolutionList<Entry>, ())
};

}  // namespace Orvik
