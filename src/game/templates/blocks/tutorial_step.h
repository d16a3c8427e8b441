#pragma once

#include "foundation/grid/point_lists.h"
#include "game/flow/tutorial/base_tutorial_step.h"

namespace Orvik {

ENGINE_ENUM(TutorialActionEnum, WaitForDrag = -2, FinishedTutorial, DragBlock, ClickButton, RotateItem, DragToSaveSlot);
ENGINE_ENUM(TutorialActionParam, Normal, FromSaveSlot);
ENGINE_ENUM(TutorialEnableFlag, None = 1, Lock = 2, Rotate = 4, Jigsaw = 8);
ENGINE_FLAGS(TutorialEnableFlag);

/// A step of the block puzzle's tutorial.
class TutorialStep : public BaseTutorialStep {
public:
    static constexpr int kSaveSlot = 3;

    ListPoint map;
    ListPoint hintPlacePoints;
    /// The first flag of a piece's parameter offers it, and the second makes it the one to drag.
    ListPoint item;
    ListPoint item2;
    ListPoint item3;
    PointPoint hintMask;
    std::string messages;
    std::string doneMessage = "Well done!";
    int sortOrderIndex = 0;
    bool turnOffRayCast = true;

    /// Null for a piece that is not offered.
    std::array<const ListPoint*, 3> Items() const;
    bool Spawn() const;
    Point PlacePoint() const { return hintPlacePoints.points.at(0); }
    /// A piece's index, `kSaveSlot`, or -1 when nothing is to be dragged.
    int DragItemIndex() const;

    ENGINE_TYPE(TutorialStep, BaseTutorialStep,
                (map, hintPlacePoints, item, item2, item3, hintMask, messages, doneMessage, sortOrderIndex,
                 turnOffRayCast))

private:
    std::array<const ListPoint*, 3> AllItems() const { return {&item, &item2, &item3}; }
};

}  // namespace Orvik
