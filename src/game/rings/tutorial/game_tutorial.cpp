/*
 * Looks up the first tutorial step with a given wait index, skipping null entries, and shares its
 * ownership with the caller.
 */
#include "game/rings/tutorial/game_tutorial.h"

namespace Brannoc {

ENGINE_REGISTER(GameTutorial);

GameTutorial::Step GameTutorial::GetWaitStep(int waitIndex) const {
    const auto found =
        std::ranges::find_if(tutorialSteps, [&](const Step& step) { return step && step->waitIndex == waitIndex; });
    return found != tutorialSteps.end() ? *found : nullptr;
}

}  // namespace Brannoc
