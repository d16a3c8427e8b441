#pragma once

#include "engine/ui/layout/layout_groups.h"
#include "ui/presets/nearest_aspect.h"

namespace Orvik {

struct ResolutionAdjustApply : Reflected {
    float aspect = 0;

    ENGINE_TYPE(ResolutionAdjustApply, Reflected, (aspect))
};

/// Adapts something to the main camera's aspect, but only when a scene event asks. Entries of another kind's type are
/// ignored.
class BaseAdjustByResolution : public Component {
public:
    virtual ResolutionAdjustApply& Item(int index) = 0;
    virtual int Count() const = 0;
    virtual void DoApply(const ResolutionAdjustApply& entry) = 0;
    /// Records the present state: as a new entry, or in that one.
    virtual void AddCurrentAdjust() = 0;
    virtual void ModifyCondition(ResolutionAdjustApply& entry) = 0;

    void Apply0();
    void ApplyNearestCondition();
    /// Null unless one is less than `epsilon` away.
    ResolutionAdjustApply* NearestCondition(float epsilon);
    void AddOrAdjust();

protected:
    /// Fills a new entry with the present aspect and state.
    void Record(ResolutionAdjustApply& entry);

    ENGINE_TYPE(BaseAdjustByResolution, Component, ())
};

struct GridLayoutSizeApply : ResolutionAdjustApply {
    Vec2 cellSize{0};
    Padding padding;
    Vec2 spacing{0};

    ENGINE_TYPE(GridLayoutSizeApply, ResolutionAdjustApply, (cellSize, padding, spacing))
};

class GridLayoutSizeByResolution : public BaseAdjustByResolution {
public:
    std::vector<GridLayoutSizeApply> conditions;

    Ref<GridLayout> Grid() const { return GetComponent<GridLayout>(); }

    ResolutionAdjustApply& Item(int index) override { return conditions.at(index); }
    int Count() const override { return Engine::Count(conditions); }
    void DoApply(const ResolutionAdjustApply& entry) override;
    void AddCurrentAdjust() override { Record(conditions.emplace_back()); }
    void ModifyCondition(ResolutionAdjustApply& entry) override;

    ENGINE_TYPE(GridLayoutSizeByResolution, BaseAdjustByResolution, (conditions))
};

struct NotchAnchorApply : ResolutionAdjustApply {
    /// The share of the parent's height that each bar takes.
    float NotchRate = 0.075f;

    ENGINE_TYPE(NotchAnchorApply, ResolutionAdjustApply, (NotchRate))
};

/// Lays bars over the cut-outs at the top and the bottom, and fits the screens between them.
class NotchAdjustByResolution : public BaseAdjustByResolution {
public:
    Ref<Node> NotchTop;
    Ref<Node> NotchBottom;
    std::vector<Ref<Node>> Screens;
    std::vector<NotchAnchorApply> Conditions;

    ResolutionAdjustApply& Item(int index) override { return Conditions.at(index); }
    int Count() const override { return Engine::Count(Conditions); }
    void DoApply(const ResolutionAdjustApply& entry) override;
    void AddCurrentAdjust() override { Record(Conditions.emplace_back()); }
    void ModifyCondition(ResolutionAdjustApply& entry) override;

    ENGINE_TYPE(NotchAdjustByResolution, BaseAdjustByResolution, (NotchTop, NotchBottom, Screens, Conditions))
};

}  // namespace Orvik
