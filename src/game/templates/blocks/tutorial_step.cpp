/*
 * Answers which of a tutorial step's three pieces are offered and which one is to be dragged, from
 * the flags on each piece.
 */
#include "game/templates/blocks/tutorial_step.h"

namespace Orvik {

ENGINE_REGISTER_ENUMS(TutorialActionEnum, TutorialActionParam, TutorialEnableFlag);
ENGINE_REGISTER(TutorialStep);

std::array<const ListPoint*, 3> TutorialStep::Items() const {
    auto pieces = AllItems();
    // Pieces that are not offered become null in place, so an index still names the same piece.
    std::ranges::replace_if(pieces, [](const ListPoint* piece) { return !piece->customParameter.boolValue; }, nullptr);
    return pieces;
}

bool TutorialStep::Spawn() const {
    return std::ranges::any_of(Items(), [](const ListPoint* piece) { return piece != nullptr; });
}

int TutorialStep::DragItemIndex() const {
    const auto pieces = AllItems();
    for (int i = 0; i < Count(pieces); ++i) {
        if (pieces[i]->customParameter.boolValue2) return i;
    }
    // Reached only when no piece is flagged for dragging; a flagged piece wins over the save slot.
    const bool fromSaveSlot = static_cast<TutorialActionEnum>(actionEnum) == TutorialActionEnum::DragBlock &&
                              static_cast<TutorialActionParam>(actionParam) == TutorialActionParam::FromSaveSlot;
    return fromSaveSlot ? kSaveSlot : -1;
}

}  // namespace Orvik
