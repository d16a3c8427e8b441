/*
 * Answers the host's questions about screens, input, layout and anchors, and reports the visible
 * page to analytics. Screens are found through the registry that `Register` fills, with the game
 * controller asked first for numeric keys. Anchors, the top bar and the log depend on both the
 * popups and the current screen, so their answers change whenever either does. `UpdateSize` has to
 * run before anything that needs the canvas size.
 */
#include "ui/screens/screen_root.h"

#include <ranges>

#include "animation/core/base_rx_animator.h"
#include "binding/core/toggle_script.h"
#include "core/logging/ui_debug_log.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "foundation/scene/screen_space.h"
#include "game/flow/base_game_controller.h"
#include "sdk/analytics/records/screen_logs.h"
#include "ui/dialogs/dialog_controller.h"
#include "ui/dialogs/pop_message.h"
#include "ui/guidance/navigation.h"
#include "ui/guidance/tutorial_controller.h"
#include "ui/loading/loading_screen.h"
#include "ui/popups/base_popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/presets/canvas_presets.h"
#include "ui/screens/location_manager.h"
#include "ui/screens/stock_screens.h"

namespace Orvik {

ENGINE_REGISTER(ScreenRoot);
ENGINE_REGISTER_ENUMS(ScreenEnum);
ENGINE_REGISTER_METHODS(ScreenRoot, ShowStartScreen, ReopenCurrentScene, TurnRayCast, InvokeActionLink);

void ScreenRoot::Register(BaseScreen& screen) { dict_.Put(screen); }

Ref<BaseScreen> ScreenRoot::ScreenOfClass(const TypeInfo& type) const {
    if (Ref<BaseScreen> screen = dict_.OfClass(type)) return screen;
    throw std::out_of_range(fmt::format("no {} is registered", type.Name()));
}

Ref<BaseScreen> ScreenRoot::Resolve(int screenEnum) const {
    // The game's own screen wins, so a game can replace a stock screen or add keys. Without one, 0
    // gives `HomeScreen` and 4 gives `ShopScreen`, while -1 (`ByName`) or 5 raises.
    if (Ref<BaseScreen> own = BaseGameController().GetScreen(screenEnum)) return own;
    switch (static_cast<ScreenEnum>(screenEnum)) {
        case ScreenEnum::Home: return Resolve<HomeScreen>();
        case ScreenEnum::Loading: return Resolve<LoadingScreen>();
        case ScreenEnum::PlayScreen: return Resolve<PlayScreen>();
        case ScreenEnum::LevelSelect: return Resolve<LevelSelectScreen>();
        case ScreenEnum::ShopScreen: return Resolve<ShopScreen>();
        default: throw std::out_of_range("screenEnum");
    }
}

Ref<BaseScreen> ScreenRoot::Resolve(std::string_view screenName) const { return dict_.Named(screenName); }

void ScreenRoot::OpenPopup(const TypeInfo& type) { popupManager->ShowPopup(popupManager->Resolve(type)); }

void ScreenRoot::TurnRayCast(bool isOn) {
    if (IsPresent(eventSystem, "the screen host has no event system")) eventSystem->SetEnabled(isOn);
}

// Without an event system this stays true, even after `TurnRayCast(false)`.
bool ScreenRoot::IsEventSystemEnable() const { return !eventSystem || eventSystem->Enabled(); }

void ScreenRoot::TurnGraphicRaycaster(bool isOn) {
    if (currentScreen_) currentScreen_->TurnGraphicRaycast(isOn);
    if (const Ref<BasePopup> popup = popupManager->GetCurrentPopup()) popup->TurnGraphicRaycast(isOn);
}

void ScreenRoot::LocationClick(const Ref<BaseFocusLocation>& location) {
    if (navigationManager) navigationManager->LocationClick(location);
}

void ScreenRoot::HandlerScreenShow(const BaseScreen& screen) { HandlerRenderModeChange(screen.renderModeChange); }

void ScreenRoot::HandlerRenderModeChange(CanvasRenderModeChange change) {
    // The mode is worked out before it is assigned, so a value outside the enum raises and leaves
    // the canvas as it was. `NoChanged` assigns the canvas its present mode.
    const auto mode = [&] {
        switch (change) {
            case CanvasRenderModeChange::Default: return defaultRenderMode;
            case CanvasRenderModeChange::Overlay: return RenderMode::Overlay;
            case CanvasRenderModeChange::Camera: return RenderMode::Camera;
            case CanvasRenderModeChange::WorldSpace: return RenderMode::World;
            case CanvasRenderModeChange::NoChanged: return canvas->renderMode;
        }
        throw std::out_of_range("change");
    };
    canvas->renderMode = mode();
}

// Reads the state as it stands and keeps none, so it has to be called again after the screen or
// the popups change. Either side asking for the bar is enough.
void ScreenRoot::CheckTopBar() {
    OrvikExtensions::OnChanged(topBar, (currentScreen_ && currentScreen_->topBar) || popupManager->HasTopBar());
}

void ScreenRoot::ApplyCanvasScaler(const Ref<CanvasScalerByResolution>& inject) {
    // Falling back to the defaults keeps one screen's presets from lingering on the next. If the
    // canvas has no presets either, the scaler keeps its last settings.
    inject ? inject->ApplyInject(canvasScaler) : SetDefaultScaler();
}

void ScreenRoot::SetDefaultScaler() {
    if (const auto presets = canvas->GetComponent<CanvasScalerByResolution>()) presets->Apply();
}

// Caches the node, not its size, so later resizes are seen. `CanvasSize` and
// `WorldObjectScreenPosition` dereference it and must not be called earlier.
void ScreenRoot::UpdateSize() { rtCanvas_ = canvas->GetNode(); }

void ScreenRoot::ShowCanvasSize() {
    UpdateSize();
    Log::Info(fmt::format("canvas {} x {}", CanvasSize().x, CanvasSize().y));
}

Vec2 ScreenRoot::WorldObjectScreenPosition(Vec3 worldPosition) const {
    return OrvikExtensions::WorldToAnchorPos(playerCam, worldPosition, CanvasSize());
}

std::vector<Ref<LocationManager>> ScreenRoot::GetCurrentLocationManagers() const {
    std::vector<Ref<LocationManager>> managers;
    // The last level is the top one, hence the reverse walk. With anchors on levels 0 and 2 and
    // none on 1, the result is level 2, then level 0.
    for (const auto& layer : std::views::reverse(popupManager->levels)) {
        const Ref<BasePopup>& popup = layer.CurrentPopup;
        if (popup && popup->locationManager) managers.push_back(popup->locationManager);
    }
    return managers;
}

Ref<LocationManager> ScreenRoot::GetLocationManager() const {
    if (const auto ofPopups = GetCurrentLocationManagers(); !ofPopups.empty()) return ofPopups.front();
    return currentScreen_ ? currentScreen_->locationManager : nullptr;
}

// Asks the topmost popup that has anchors, then the screen; popups further down are not searched.
// If that popup marks only `Gem`, a request for `Gold` is answered by the screen. Null means that
// neither has it.
Ref<Node> ScreenRoot::GetLocation(LocationEnum key) const {
    const auto anchorOf = [key](const Ref<LocationManager>& manager) {
        return manager ? manager->GetLocation(key) : nullptr;
    };
    if (Ref<Node> anchor = anchorOf(GetLocationManager())) return anchor;
    return currentScreen_ ? anchorOf(currentScreen_->locationManager) : nullptr;
}

Ref<Node> ScreenRoot::GetPosition(ScreenPosition screenPosition) const {
    if (screenPosition != ScreenPosition::Coin) throw std::out_of_range("screenPosition");
    return nullptr;
}

void ScreenRoot::CheckLogScreen() {
    const Ref<BasePopup> popup = popupManager->GetCurrentPopup();
    // A popup with `skipLog` is looked through, and the screen beneath it is named instead.
    const bool popupCounts = popup && !popup->skipLog;
    if (!popupCounts && !currentScreen_) return;

    const std::string name = popupCounts ? popup->PopupName() : currentScreen_->ScreenName();
    // Going from home to a popup and back sends three records. If the popup has `skipLog`, the
    // name stays that of home and nothing new is sent. An empty name is not remembered either, so
    // it does not make the same page count as new afterwards.
    if (name.empty() || name == lastScreenName_) return;
    lastScreenName_ = name;

    Vostrel::VostrelLogScreenView record;
    record.screen_name = name;
    record.Post(false, 0);
    UIDebugLog::Log("LogScreen " + name, LogType::Service);
}

bool ScreenRoot::AnyPopupOrDialogShow() const {
    return popupManager->AnyPopupShow() && dialogController->AnyDialogShow();
}

void ScreenRoot::InvokeActionLink(int actionLink) {
    // The first entry with this number wins, so a later duplicate is never started. An unknown
    // number is logged and does nothing else.
    const auto link = std::ranges::find(actionLinks, actionLink, &IntActionScript::value);
    if (link == actionLinks.end()) return Log::Error("not found");
    if (IsPresent(link->value2)) link->value2->StartAction();
}

}  // namespace Orvik
