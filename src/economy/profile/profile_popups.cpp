/*
 * Shows the player's profile and lets the player edit the name and avatar. The profile view
 * follows the service's subjects and the bus, and its edit buttons open PopupUpdateProfile with
 * the current values and two callbacks. On submit the editor checks the name, passes name and
 * avatar to those callbacks, opens PopupProfile and closes itself. While it is open it also sets
 * the ads manager's app-leaving flag, which is cleared when it is disabled.
 */
#include "economy/profile/profile_popups.h"

#include "binding/actions/property_change_scripts.h"
#include "core/audio/short_hand.h"
#include "core/events/subject_controller.h"
#include "core/saves/reactive_player_data.h"
#include "economy/profile/play_fab_manager2.h"
#include "engine/ui.h"
#include "sdk/ads/ads_manager.h"
#include "ui/dialogs/dialog_controller.h"
#include "ui/popups/popup_manager.h"
#include "ui/screens/screen_root.h"

namespace Orvik {
namespace {

/// The bus's global error for a name that the online service refuses.
constexpr int kNameTaken = 0;

DialogController& Dialogs() { return *BaseFrameworkView::ScreenRoot().dialogController; }
PopupManager& Popups() { return *BaseFrameworkView::ScreenRoot().popupManager; }

void Push(const Ref<IndexBindingScriptBase>& binding, int value) {
    if (binding) binding->OnChanged(value);
}

// Both popups listen for this error, so only the one that is current reports it, and only while no
// other dialog is up. The subscription ends when the popup is disabled, which lets OnEnable
// subscribe again without doubling the message.
void ReportTakenNamesWhileEnabled(BasePopup& popup) {
    SubjectController::GlobalError()
        .Where([&popup](int error) {
            return error == kNameTaken && !Dialogs().AnyDialogShow() && Popups().GetCurrentPopup() == &popup;
        })
        .Subscribe([] { Dialogs().ShowMessage("Name not available"); })
        .AddTo(popup.UntilDisabled());
}

}  // namespace

ENGINE_REGISTER(DependencyPopupProfile, PopupProfile, PopupUpdateProfile);

void DependencyPopupProfile::Register() {
    SubjectController::CustomUpdatedEvent()
        .Where([](CustomUpdateEvent event) {
            return event == CustomUpdateEvent::PlayerProfile || event == CustomUpdateEvent::Avatar;
        })
        .Subscribe([this] { UpdateStatus(); })
        .AddTo(*this);
    ForEachPresent(btnEdit, [this](Button& button) { button.Clicked.Subscribe([this] { OnClick(); }).AddTo(*this); });
}

void DependencyPopupProfile::OnKernelLoaded() {
    const Ref<PlayFabManager2> service = PlayFabManager2::Current();
    if (!service) return;

    const auto showName = [this](const std::string& name) {
        if (playerName) playerName->text = name;
    };
    // The name is filled in here even when the player is not logged in, unlike in UpdateStatus.
    // Later changes arrive through onNameChanged.
    showName(service->GetPlayerDisplayName());
    service->onNameChanged.Subscribe(showName).AddTo(*this);
    service->onAvatarChanged.Subscribe([this](int index) { Push(avatarBinding, index); }).AddTo(*this);
    service->onBestScoreChanged.Subscribe([this](int score) { Push(bestScore, score); }).AddTo(*this);
    service->onRankChanged.Subscribe([this](int place) { Push(rank, place); }).AddTo(*this);
}

void DependencyPopupProfile::OnShow() {
    CheckRegister();
    UpdateStatus();
    // LoadGlobalBestScore does not call back, so the rank on show comes from UpdateStatus above.
    if (const Ref<PlayFabManager2> service = PlayFabManager2::Current())
        service->LoadGlobalBestScore(WhileAlive([this, service] { Push(rank, service->Rank()); }));
}

void DependencyPopupProfile::UpdateStatus() {
    // The score comes from the player's save and is shown even when there is no profile service.
    Push(bestScore, PlayerData().bestScore.Value());
    const Ref<PlayFabManager2> service = PlayFabManager2::Current();
    if (!service) return;

    Push(avatarBinding, service->AvatarInGame());
    Push(rank, service->Rank());
    OrvikExtensions::OnChanged(onNotLogin, service->Logged());
    const std::string name = service->GetPlayerDisplayName();
    // Without a login the text is left alone, so the name set by OnKernelLoaded or onNameChanged
    // stays.
    if (playerName && service->Logged() && !name.empty()) playerName->text = name;
}

void DependencyPopupProfile::OnClick() {
    ShortHand::PlaySound(soundClick);
    const Ref<PlayFabManager2> service = PlayFabManager2::Current();
    const Ref<PopupUpdateProfile> editor = Popups().Resolve<PopupUpdateProfile>();
    if (!service || !IsPresent(editor, "there is no PopupUpdateProfile")) return;

    // The editor starts from the name on screen, or from the stored one if there is no text field.
    // The callbacks hold the service and not this view, so they do not depend on the view when the
    // editor submits.
    editor->ShowPopup(
        playerName ? playerName->text : service->GetPlayerDisplayName(), service->AvatarInGame(),
        [service](const std::string& name) { service->UpdateDisplayName(name); },
        [service](int avatar) {
            // UpdateDisplayName saves by itself, but UpdateAvatarIndex does not, so the save is
            // made here.
            service->UpdateAvatarIndex(avatar);
            service->SaveLocal();
        });
}

void PopupProfile::OnEnable() { ReportTakenNamesWhileEnabled(*this); }

std::string PopupUpdateProfile::RemoveSpecialCharacters(std::string text) {
    // Works byte by byte, so spaces and anything outside ASCII are dropped: "Al ex!" becomes
    // "Alex".
    std::erase_if(text, [](char c) { return !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'z') || c == '.'); });
    return text;
}

void PopupUpdateProfile::Register() {
    BasePopup::Register();
    for (int i = 0; i < Count(avatarSelects); ++i) {
        if (!IsPresent(avatarSelects[i])) continue;
        // All the choices share avt_, and each stands for its place in the list. The order of
        // avatarSelects therefore has to match the avatar indexes stored in the profile.
        avatarSelects[i]->SetProperty(avt_);
        avatarSelects[i]->SetValue(i);
    }
    // Without a field the update button is never connected, which is why Submit can use inputName
    // without a check.
    if (!IsPresent(inputName, "the name editor has no field")) return;

    // Filtering text that is already filtered gives the same text, so a field that reports only
    // real changes settles after one more pass.
    inputName->ValueChanged
        .Subscribe([this](const std::string& text) { inputName->SetText(RemoveSpecialCharacters(text)); })
        .AddTo(*this);
    if (btnUpdate) btnUpdate->Clicked.Subscribe([this] { Submit(); }).AddTo(*this);
}

Ref<PopupUpdateProfile> PopupUpdateProfile::ShowPopup(const std::string& message, int avatar,
                                                      std::function<void(const std::string&)> nameUpdate,
                                                      std::function<void(int)> avatarUpdate) {
    Show();
    CheckRegister();
    avt_.Set(avatar);
    // Each call replaces both callbacks, so a submit reports to the latest caller.
    updateActionName_ = std::move(nameUpdate);
    updateActionAvatar_ = std::move(avatarUpdate);
    if (inputName) inputName->SetText(message);

    // A show that was refused is never closed, so it must not hold the ads back.
    if (IsShowing()) {
        holdsAds_ = true;
        AdsManager::SetAppLeaving(true);
    }
    return this;
}

void PopupUpdateProfile::OnEnable() { ReportTakenNamesWhileEnabled(*this); }

void PopupUpdateProfile::OnDisable() {
    // The flag is read and cleared in one step, so each hold is released once, and a disable
    // without a hold leaves the ads setting alone.
    if (std::exchange(holdsAds_, false)) AdsManager::SetAppLeaving(false);
}

std::optional<std::string> PopupUpdateProfile::ObjectionTo(const std::string& name) const {
    if (name.empty()) return "Cannot input empty name";
    // Both limits are inclusive: a name of exactly minLengthName or maxLengthName characters is
    // accepted.
    if (Count(name) < minLengthName) return fmt::format("Name must be more than {} character", minLengthName);
    if (Count(name) > maxLengthName) return fmt::format("Name must be less than {} character", maxLengthName);
    return std::nullopt;
}

void PopupUpdateProfile::Submit() {
    const std::string name = inputName->Text();
    if (const auto objection = ObjectionTo(name)) return Dialogs().ShowMessage(*objection);

    // The callback is copied before it is called, so it can open this editor again, which replaces
    // the member, without destroying the function that is running.
    if (const auto update = updateActionName_) update(name);
    // The name update makes the profile views refresh while the old avatar is still stored. This
    // second call then publishes the new one, so they end up showing it.
    if (const auto update = updateActionAvatar_) update(avt_.Value());
    Popups().ShowPopup<PopupProfile>();
    // The profile is refused within a second of its last show.
    if (IsShowing()) Close();
}

}  // namespace Orvik
