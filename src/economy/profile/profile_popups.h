#pragma once

#include "binding/core/index_binding_script.h"
#include "binding/core/toggle_script.h"
#include "ui/popups/base_popup.h"

namespace Engine {
class InputField;
class Label;
}  // namespace Engine

namespace Orvik {

class IndexPropertyChangeScriptBase;

/// Shows the player's name, avatar and best score, and opens the editor.
class DependencyPopupProfile : public BasePopupDependency {
public:
    int soundClick = 0;
    Ref<IndexBindingScriptBase> avatarBinding;
    std::vector<Ref<Button>> btnEdit;
    Ref<IndexBindingScriptBase> bestScore;
    Ref<IndexBindingScriptBase> rank;
    Ref<Label> playerName;
    /// Despite the name, pushed true when the player is logged in.
    Toggles onNotLogin;

    void OnShow() override;
    void UpdateStatus();
    void OnClick();

protected:
    void Register() override;
    void OnKernelLoaded() override;

    ENGINE_TYPE(DependencyPopupProfile, BasePopupDependency,
                (soundClick, avatarBinding, btnEdit, bestScore, rank, playerName, onNotLogin))
};

class PopupProfile : public BasePopup {
protected:
    void OnEnable() override;

    ENGINE_TYPE(PopupProfile, BasePopup, ())
};

/// The editor of the name and the avatar. No interstitial shows while it is open.
class PopupUpdateProfile : public BasePopup {
public:
    Ref<InputField> inputName;
    Ref<Button> btnUpdate;
    /// One for each avatar, in their order.
    std::vector<Ref<IndexPropertyChangeScriptBase>> avatarSelects;
    int minLengthName = 2;
    int maxLengthName = 20;

    /// Keeps digits, '.' and everything from 'A' to 'z', which takes in six signs.
    static std::string RemoveSpecialCharacters(std::string text);

    Ref<PopupUpdateProfile> ShowPopup(const std::string& message, int avatar,
                                      std::function<void(const std::string&)> nameUpdate,
                                      std::function<void(int)> avatarUpdate);

protected:
    void Register() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Why the name cannot be used; nothing when it can.
    std::optional<std::string> ObjectionTo(const std::string& name) const;
    void Submit();

    std::function<void(const std::string&)> updateActionName_;
    std::function<void(int)> updateActionAvatar_;
    Reactive<int> avt_;
    bool holdsAds_ = false;

    ENGINE_TYPE(PopupUpdateProfile, BasePopup, (inputName, btnUpdate, avatarSelects, minLengthName, maxLengthName))
};

}  // namespace Orvik
