/*
 * Turns a click on a button into the start of one map from a JSON asset. The asset is read on each
 * click, and a failure is logged without starting a level.
 */
#include "game/templates/blocks/start_test_level_button.h"

#include "engine/scene/assets.h"
#include "engine/ui/controls/button.h"
#include "foundation/grid/point_lists.h"
#include "game/flow/base_game_controller.h"

namespace Orvik {

ENGINE_REGISTER(StartTestLevelButton);

void StartTestLevelButton::OnFirstRun() {
    GetComponent<Button>()->Clicked.Subscribe([this] { StartMap(); }).AddTo(*this);
}

void StartTestLevelButton::StartMap() const {
    const auto file = FromJson<MapListPointCollection>(Assets::Read(source));
    // The file is tested first, because the index check dereferences it.
    if (!file || !HasIndex(file->maps, level)) return Log::Error(fmt::format("{} has no map {}", source, level));
    BaseFrameworkView::BaseGameController().StartLevelDirty(file->maps[level]);
}

}  // namespace Orvik
