#pragma once

#include "binding/core/toggle_script.h"

namespace Orvik {

struct BlockTweenDataSet {
    Vec3 offScale{0};
    Vec3 onScale{1};
    Vec3 offLocalPos{0};
    Vec3 onLocalPos{0, 2, 0};

    ENGINE_RECORD(BlockTweenDataSet, (offScale, onScale, offLocalPos, onLocalPos))
};

/// Moves its node between a selected and an unselected pose.
class ToggleScriptSelection : public ToggleScript {
public:
    int index = 0;
    std::vector<BlockTweenDataSet> dataSet;
    /// Added to the selected position.
    Vec3 localPos{0};
    /// A value that equals the last one is ignored.
    bool useLast = false;

    /// Raises `std::out_of_range` when `index` names none.
    const BlockTweenDataSet& DataSet() const { return dataSet.at(index); }
    void SetIndex(int value) { index = value; }
    bool Busy() const { return motion_.IsActive(); }

protected:
    struct Pose {
        Vec3 position;
        Vec3 scale;
    };

    /// Records the value; false when it is to be ignored.
    bool Accept(bool value) { return std::exchange(last_, value) != value || !useLast; }
    Pose PoseFor(bool selected) const;
    void Apply(const Pose& pose);
    void Blend(const Pose& from, const Pose& to, float share);

    Subscription motion_;
    bool last_ = false;

    ENGINE_TYPE(ToggleScriptSelection, ToggleScript, (index, dataSet, localPos, useLast))
};

/// Sets out from wherever the node is. A `custom` trigger only stops it there.
class ToggleScriptSelectItem : public ToggleScriptSelection {
public:
    /// Motions a second.
    float motionSpeed = 20;

    void SetAddLocalPos(Vec3 offset, bool reset) { localPos = reset ? offset : localPos + offset; }
    /// Straight to the unselected pose.
    void Release();

protected:
    void Trigger(bool value) override;

private:
    Routine MoveTo(Pose end);

    ENGINE_TYPE(ToggleScriptSelectItem, ToggleScriptSelection, (motionSpeed))
};

/// Runs along the line between the two poses, and turns round when the value changes on the way. A `custom` trigger
/// jumps to the end.
class ToggleScriptSelectItemOld : public ToggleScriptSelection {
public:
    /// Units a second.
    float speed = 1;
    /// The least number of motions a second.
    float maxTime = 1.5f;

    void SetAddLocalPos(Vec3 offset) { localPos += offset; }
    /// Poses the node by its progress, or by the one given: 0 is unselected and 1 selected.
    void Set() { Set(t_); }
    void Set(float t) { Blend(PoseFor(false), PoseFor(true), t); }
    /// Back to the origin, at full size.
    void Release();

protected:
    void Trigger(bool value) override;

private:
    Routine Move();

    float t_ = 0;

    ENGINE_TYPE(ToggleScriptSelectItemOld, ToggleScriptSelection, (speed, maxTime))
};

}  // namespace Orvik
