#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// Something small that a tutorial step asks of the game, which gives the values their meaning.
struct ParameterTutorialMiniAction {
    int action = 0;
    bool valueBool = false;
    int valueInt = 0;
    float valueFloat = 0;
    Vec3Int valueVec3Int{0};
    Vec3 valueVec3{0};

    ENGINE_RECORD(ParameterTutorialMiniAction, (action, valueBool, valueInt, valueFloat, valueVec3Int, valueVec3))
};

/// One step of a scripted tutorial. A game derives its own step from it.
class BaseTutorialStep : public DataAsset {
public:
    /// Members of the game's `TutorialActionEnum`, `TutorialActionParam` and `TutorialEnableFlag`.
    int actionEnum = 0;
    int actionParam = 0;
    int tutEnables = 0;
    int enable = 0;
    bool actionOnly = false;
    std::vector<ParameterTutorialMiniAction> actionOnStart;
    std::vector<ParameterTutorialMiniAction> actionBeforeNext;
    bool stopWhenNext = false;
    /// The step that is stored when the tutorial stops here.
    int indexStopTut = -1;
    int waitIndex = 0;
    int nextTutAdd = 1;
    int handNodeIndex = 0;
    bool skipable = true;

    ENGINE_TYPE(BaseTutorialStep, DataAsset,
                (actionEnum, actionParam, tutEnables, enable, actionOnly, actionOnStart, actionBeforeNext, stopWhenNext,
                 indexStopTut, waitIndex, nextTutAdd, handNodeIndex, skipable))
};

/// What a game shows while its tutorial runs.
class IActiveTutorialComponents {
public:
    virtual ~IActiveTutorialComponents() = default;

    virtual void StopTut() = 0;
    /// Null between steps.
    virtual const BaseTutorialStep* CurrentBaseStep() const = 0;
};

}  // namespace Orvik
