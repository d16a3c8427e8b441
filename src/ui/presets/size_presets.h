#pragma once

#include "ui/presets/nearest_aspect.h"

/// Plain components that size their node once, when they are created, by the main camera's aspect.

namespace Orvik {

template <class Entry>
class SizeByResolution : public Component {
public:
    std::vector<Entry> conditions;

    /// Null unless one is less than `epsilon` away.
    Entry* NearestCondition(float epsilon) {
        return AspectChoice::Nearest(conditions, AspectChoice::MainAspect(), epsilon);
    }
    virtual void SetPos() = 0;

protected:
    void OnCreate() override { SetPos(); }

    ENGINE_TEMPLATE_TYPE(SizeByResolution, Component, (conditions))
};

struct DeltaByResolutionCondition {
    float aspect = 0;
    Vec2 size{0};

    ENGINE_RECORD(DeltaByResolutionCondition, (aspect, size))
};

class DeltaSizeByResolution : public SizeByResolution<DeltaByResolutionCondition> {
public:
    void Apply() { SetPos(); }
    void SetPos() override;

    ENGINE_TYPE(DeltaSizeByResolution, SizeByResolution, ())
};

struct ScaleAndAnchorByResolutionCondition {
    float aspect = 0;
    Vec3 scale{0};

    ENGINE_RECORD(ScaleAndAnchorByResolutionCondition, (aspect, scale))
};

/// Entries that are 1 or more away from the aspect do not count.
class ScaleByResolution : public SizeByResolution<ScaleAndAnchorByResolutionCondition> {
public:
    void SetPos() override { ApplyScale(); }

protected:
    /// False when no entry counts.
    bool ApplyScale();

    ENGINE_TYPE(ScaleByResolution, SizeByResolution, ())
};

class ScaleAndAnchorByResolution : public ScaleByResolution {
public:
    /// Also moves the node onto its anchor.
    bool anchor = true;

    void SetPos() override;

    ENGINE_TYPE(ScaleAndAnchorByResolution, ScaleByResolution, (anchor))
};

}  // namespace Orvik
