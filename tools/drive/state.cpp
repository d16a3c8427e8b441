/*
 * Builds a JSON picture of the running app, detailed enough for a client to choose its next
 * command. `DescribeState` lets `DescribeApp` write a default for its fields and then replace them
 * in stages, as the root view, its current screen and the ring board come to exist. Overlay,
 * buttons, texts and the exception count are added last and do not depend on the root view.
 * Positions pass through `ToWindowPixel`, so they are in the pixels that the `tap` command takes.
 */
#include "state.h"

#include "core/kernel/root_view.h"
#include "engine/core.h"
#include "engine/scene/scenes.h"
#include "engine/services/overlay.h"
#include "engine/ui/inspect.h"
#include "game/rings/game_controller.h"
#include "ui/dialogs/dialog_controller.h"
#include "ui/popups/base_popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/screens/base_screen.h"
#include "ui/screens/screen_root.h"
#include "window_pixels.h"

namespace Brannoc::Drive {
namespace {

Json Buttons() {
    Json buttons = Json::array();
    for (const Ui::Pressable& button : Ui::Pressables()) {
        const Vec2Int pixel = ToWindowPixel(button.point);
        buttons.push_back({{"name", button.name}, {"x", pixel.x}, {"y", pixel.y}});
    }
    return buttons;
}

template <class T>
Json ClassOf(const Ref<T>& view) {
    // A null reference becomes JSON null, so a field is present even when there is nothing to
    // name.
    return view ? Json(view->GetType().Name()) : Json();
}

// Levels without a popup are skipped, so a position in `popups` is not the number of a level.
void DescribeInterface(const ScreenRoot& host, Json& state) {
    state["screen"] = ClassOf(host.CurrentScreen());
    for (const PopupManagerLevel& layer : host.popupManager->levels) {
        if (layer.CurrentPopup) state["popups"].push_back(ClassOf(layer.CurrentPopup));
    }
    state["dialog"] = ClassOf(host.dialogController->CurrentDialog());
}

void DescribePlayer(ReactivePlayerData& player, Json& state) {
    state["level"] = player.CurrentLevel();
    state["undos"] = player.GetCustomProperty(KeyOf(CustomPlayerDataProperty::Undo)).Value();
    state["gold"] = player.gold.Value();
    state["gems"] = player.gem.Value();
}

void DescribeBoard(const GameController& game, Json& state) {
    // An overlay makes the board count as not ready even if the game itself reports that it is.
    state["ready"] = game.IsReady() && !Overlay::Kind();
    for (const Ref<TowerView>& tube : game.Tubes()) {
        if (!tube->GetNode().ActiveInHierarchy()) continue;
        // The number of tubes listed so far is the index this tube is about to get. Inactive tubes
        // are left out, so it can differ from the position in `game.Tubes()`: with the first of
        // three tubes inactive and the third selected, one tube is listed by then and `selected`
        // is 1.
        if (tube == game.Selection()) state["selected"] = state["tubes"].size();
        const Vec2Int pixel = ToWindowPixel(game.ScreenPointOf(*tube));
        state["tubes"].push_back({{"x", pixel.x}, {"y", pixel.y}, {"rings", tube->GetValues()}});
    }
}

/// Every field is there from the first frame on, while the main scene is still to come.
void DescribeApp(Json& state) {
    // The screen is searched for in the scenes here, which also works while there is no root view
    // to ask.
    state.update({{"screen", ClassOf(Scenes::FindComponent<BaseScreen>())},
                  {"popups", Json::array()},
                  {"dialog", nullptr},
                  {"overlay", nullptr},
                  {"level", 0},
                  {"gameState", EnumName(BaseGameState::None)},
                  {"ready", false},
                  {"selected", -1},
                  {"undos", 0},
                  {"gold", 0},
                  {"gems", 0},
                  {"tubes", Json::array()}});
    const Ref<RootView> root = RootView::rootView();
    if (!root) return;
    // Until the root has a current screen, the one found by the search above stands.
    if (root->screenRoot->CurrentScreen()) DescribeInterface(*root->screenRoot, state);
    DescribePlayer(BaseFrameworkView::PlayerData(), state);
    state["gameState"] = EnumName(root->gameController->baseGameState());
    // The board is described only when the controller really is a `GameController`; otherwise
    // `ready`, `selected` and `tubes` keep their defaults.
    if (const Ref<GameController> game = root->gameController.As<GameController>()) DescribeBoard(*game, state);
}

}  // namespace

void DescribeState(Json& state) {
    DescribeApp(state);
    const std::optional<std::string> overlay = Overlay::Kind();
    state["overlay"] = overlay ? Json(*overlay) : Json();
    state["buttons"] = Buttons();
    state["texts"] = Ui::VisibleTexts();
    state["exceptions"] = CaughtExceptionCount();
}

}  // namespace Brannoc::Drive
