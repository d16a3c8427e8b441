#pragma once

#include "foundation/records/value_records.h"

namespace Orvik {

/// A motion in game time that is started with three numbers: x is a delay, and y a speed or a flag.
class Point3FloatScript : public Component {
public:
    bool autoStartDefault = false;
    Point3Float defaultParams;

    virtual void SetDefault() { SetParam(defaultParams); }
    virtual void SetParam(Point3Float parameter) = 0;

protected:
    void OnEnable() override;
    /// Runs `routine` in place of the last one, until the component is disabled.
    void Run(Routine routine);

private:
    Subscription run_;

    ENGINE_TYPE(Point3FloatScript, Component, (autoStartDefault, defaultParams))
};

/// Turns about its own axes by `rotateVector` in each frame, however long that is.
class RotateParameterScript : public Point3FloatScript {
public:
    Vec3 rotateVector{0, 4, 0};

    void SetParam(Point3Float parameter) override { Run(Spin(parameter.x)); }

private:
    Routine Spin(float delay);

    ENGINE_TYPE(RotateParameterScript, Point3FloatScript, (rotateVector))
};

/// Hides its node when y is negative.
class SetActiveParameterScript : public Point3FloatScript {
public:
    void SetParam(Point3Float parameter) override;

    ENGINE_TYPE(SetActiveParameterScript, Point3FloatScript, ())
};

ENGINE_ENUM(TweenType, FromCurrentToPos1ThenPos2, FromCurrentToPos2ThenPos1, FromPos1ToPos2, FromPos2ToPos1);

/// Goes back and forth between two local positions at a constant speed.
class BaseTweenParameterScript : public Point3FloatScript {
public:
    Vec3 pos1{0};
    Vec3 pos2{0};
    TweenType type = TweenType::FromCurrentToPos2ThenPos1;
    /// For a parameter without a positive y.
    float defaultSpeed = 10;

    void SetParam(Point3Float parameter) override;
    /// An editing aid: all positions become the node's present one.
    virtual void LoadPos() { pos1 = pos2 = GetNode().LocalPosition(); }

protected:
    /// The type that starts where the node is and heads for `pos2` first. The two kinds disagree on it.
    virtual TweenType CurrentToPos2() const = 0;

private:
    /// Takes the start pose, and tells whether the first heading is `pos2`.
    bool Begin();
    Routine Shuttle(bool toPos2, float delay, float speed);

    ENGINE_TYPE(BaseTweenParameterScript, Point3FloatScript, (pos1, pos2, type, defaultSpeed))
};

class TweenParameterScript : public BaseTweenParameterScript {
public:
    float autoDelay = 0;

    void SetDefault() override { SetParam({.x = autoDelay}); }

protected:
    TweenType CurrentToPos2() const override { return TweenType::FromCurrentToPos1ThenPos2; }

    ENGINE_TYPE(TweenParameterScript, BaseTweenParameterScript, (autoDelay))
};

class TweenParameterScript2 : public BaseTweenParameterScript {
public:
    bool resetStartPos = false;
    Vec3 startPos{0};

    void SetParam(Point3Float parameter) override;
    void LoadPos() override;

protected:
    TweenType CurrentToPos2() const override { return TweenType::FromCurrentToPos2ThenPos1; }

    ENGINE_TYPE(TweenParameterScript2, BaseTweenParameterScript, (resetStartPos, startPos))
};

}  // namespace Orvik
