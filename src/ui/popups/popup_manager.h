#pragma once

#include "core/views/base_view.h"
#include "foundation/grid/point_parameter.h"
#include "ui/class_registry.h"
#include "ui/popups/popup_enums.h"

namespace Orvik {

class BasePopup;
class ToggleScript;

/// One layer of popups.
struct PopupManagerLevel {
    /// The layer's blockers and backdrop.
    std::vector<Ref<ToggleScript>> toggles;
    Ref<Node> container;
    /// A popup that is closing keeps its layer until it has closed or another one comes.
    Ref<BasePopup> CurrentPopup;
    /// The running show animation.
    Subscription PopupDisposable;

    ENGINE_RECORD(PopupManagerLevel, (toggles, container))
};

/// Holds the popups below it, and shows them in layers: one replaces the popup of its layer and covers the lower ones.
///
/// A class shows at most once a second. The `Show` methods return the popup even when it was refused, so a caller that
/// has paused for it asks `BasePopup::IsShowing`. They return null for a popup that the scene does not have.
class PopupManager : public BaseView {
public:
    using Parameter = std::optional<CustomParameter>;

    bool test = false;
    /// The lowest first.
    std::vector<PopupManagerLevel> levels;

    /// The popup of exactly that class.
    template <class T>
    Ref<T> Resolve() const {
        return Resolve(TypeOf<T>()).template As<T>();
    }
    Ref<BasePopup> Resolve(const TypeInfo& type) const;
    Ref<BasePopup> Resolve(std::string_view className) const;
    Ref<BasePopup> GetPopup(std::string_view className) const { return Resolve(className); }
    /// Raises `std::out_of_range` for a value that neither the game nor `InScreenPopupEnum` knows.
    Ref<BasePopup> GetPopup(int popupEnum) const;
    bool Exist(int popupEnum) const { return static_cast<bool>(GetPopup(popupEnum)); }

    /// Level -1 is that of the top popup.
    template <class T>
    Ref<T> ShowPopup(int popupLevel = 0, WhenPopupClose whenClose = {}, const Parameter& parameter = {}) {
        const int level = popupLevel == -1 ? GetCurrentLevel() : popupLevel;
        return ShowPopup(Resolve<T>(), level, whenClose, parameter).template As<T>();
    }
    Ref<BasePopup> ShowPopup(Ref<BasePopup> popup, int popupLevel = 0, WhenPopupClose whenClose = {},
                             const Parameter& parameter = {});
    Ref<BasePopup> ShowPopup(std::string_view className, int popupLevel = 0, WhenPopupClose whenClose = {},
                             const Parameter& parameter = {});
    /// A negative value closes the top popup.
    Ref<BasePopup> ShowPopup(int popupEnum, int popupLevel = 0, WhenPopupClose whenClose = {},
                             const Parameter& parameter = {});

    /// One layer above the top popup.
    template <class T>
    Ref<T> ShowPopupNext(WhenPopupClose whenClose = {}, const Parameter& parameter = {}) {
        return ShowPopup<T>(IsAnyPopupShowDirty() ? GetCurrentLevel() + 1 : 0, whenClose, parameter);
    }
    /// On layer 1 when any popup shows, however high that is.
    Ref<BasePopup> ShowPopupNext(Ref<BasePopup> popup, WhenPopupClose whenClose = {}, const Parameter& parameter = {});
    Ref<BasePopup> ShowPopupNext(int popupEnum, WhenPopupClose whenClose = {}, const Parameter& parameter = {});

    /// Places the popup at once, without guard or show handler, and returns its show animation.
    Completion ShowPopupAsObservable(Ref<BasePopup> popup, int popupLevel);
    template <class T>
    Completion ShowPopupAsObservable(int popupLevel) {
        return ShowPopupAsObservable(Resolve<T>(), popupLevel);
    }

    /// Subscribing starts the close or joins the one under way. Disposing only ends the wait.
    Completion CloseCurrentPopupAsObservable();
    /// The same for a popup on any layer. It is done at once for one that has gone.
    Completion ClosePopupAsObservable(Ref<BasePopup> popup);
    Completion CloseAllPopupAsObservable();
    /// Closes every layer.
    void CloseCurrentInstant();
    /// For a change of screen: the popups vanish without their close handlers.
    void CloseAllPopUpInstant();
    /// Shows the popup that was last replaced on its layer.
    void ReopenLastPopup();

    Ref<BasePopup> GetCurrentPopup() const;
    int GetCurrentLevel() const;
    /// Those on a layer that have not begun to close.
    const std::vector<Ref<BasePopup>>& OnShowingPopups() const { return onShowingPopups_; }
    Reactive<bool>& AnyPopupProperty() { return anyPopupProperty_; }
    bool AnyPopupShow() const { return anyPopupProperty_.Value(); }
    void SetAnyPopupShow(bool any) { anyPopupProperty_.Set(any); }
    bool IsAnyPopupShowDirty() const { return static_cast<bool>(GetCurrentPopup()); }
    void CheckAnyPopupShow();
    bool HasTopBar() const;
    bool IsNativePopupOnShow() const;
    void Test() {}

protected:
    void Register() override;

private:
    bool PassesDuplicateGuard(const BasePopup& popup);
    int ClampLevel(int level) const;
    void Withdraw(BasePopup& popup, int nextLevel);
    Completion Close(BasePopup& popup, bool closeUiBlock);
    void AddShowing(BasePopup& popup);
    void RemoveShowing(BasePopup& popup);
    void LogCount() const;

    std::vector<Ref<BasePopup>> popups_;
    ClassRegistry<BasePopup> dict_;
    std::vector<Ref<BasePopup>> onShowingPopups_;
    Reactive<bool> anyPopupProperty_;
    Ref<BasePopup> lastPopup_;
    std::map<const TypeInfo*, float> timing_;
    bool askedForTopBar_ = false;

    ENGINE_TYPE(PopupManager, BaseView, (test, levels))
};

}  // namespace Orvik
