#pragma once

#include "core/pools/pool.h"
#include "core/pools/pool_items.h"
#include "ui/progress/progress_script_int.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Orvik {

class BaseMyCustomFontText;

class ProgressScriptIntFill : public ProgressScriptInt {
public:
    Ref<Image> fill;

    void Trigger(int value) override;

    ENGINE_TYPE(ProgressScriptIntFill, ProgressScriptInt, (fill))
};

/// "3/10", "30%" or "3", in a label, a bitmap font or both.
class ProgressScriptIntText : public ProgressScriptInt {
public:
    ENGINE_NESTED_ENUM(DisplayFormatEnum, Default, Percent, ValueOnly);

    Ref<Label> textMesh;
    Ref<BaseMyCustomFontText> customText;
    std::string displayFormat = "{0}/{1}";
    DisplayFormatEnum displayType = DisplayFormatEnum::Default;

    void Trigger(int value) override;

private:
    std::string TextOf(int value) const;

    ENGINE_TYPE(ProgressScriptIntText, ProgressScriptInt, (textMesh, customText, displayFormat, displayType))
};

/// Progress along milestones. The current one is the first that is not both reached and claimed, and its "fragment"
/// is the stretch from the milestone before.
class ProgressIntArrayScript : public ProgressScriptInt {
public:
    std::vector<bool> claimed;
    Ref<Label> txtProgress;
    Ref<Label> txtFragmentProgress;
    Ref<Label> txtProgressByCurrentTarget;
    std::vector<Ref<ProgressScript>> fragmentProgresses;

    int CurrentIndex() const { return currentIndex_; }
    /// The last milestone; -1 when there is none.
    int Target() const override { return targets_.empty() ? -1 : targets_.back(); }
    void SetTarget(int target) override;
    void Trigger(int value) override;
    /// None of them is claimed.
    virtual void SetTargets(std::vector<int> targets);
    virtual void SetClaimed(std::vector<bool> flags) { claimed = std::move(flags); }

private:
    int MilestoneAt(int value) const;

    std::vector<int> targets_;
    int currentIndex_ = 0;

    ENGINE_TYPE(ProgressIntArrayScript, ProgressScriptInt,
                (claimed, txtProgress, txtFragmentProgress, txtProgressByCurrentTarget, fragmentProgresses, targets_))
};

/// A row of segments, one for each unit of the target. The value is the index of the last one lit.
class ProgressIntPrefabBar : public ProgressScriptInt {
public:
    Ref<PoolItemGeneric> poolItem;
    Ref<Node> container;

    void SetTarget(int target) override;
    void Trigger(int value) override;

private:
    Pool<PoolItemGeneric>& Segments(float checkTime);

    std::optional<Pool<PoolItemGeneric>> pool_;

    ENGINE_TYPE(ProgressIntPrefabBar, ProgressScriptInt, (poolItem, container))
};

}  // namespace Orvik
