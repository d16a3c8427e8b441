#pragma once

#include "core/views/base_framework_view.h"
#include "ui/class_registry.h"
#include "ui/dialogs/base_dialog.h"

namespace Orvik {

class Trade;

/// The host of the dialogs below it, of which one at a time is current.
class DialogParent : public BaseFrameworkView {
public:
    /// Asks that the next dialog be shown on top of the current one.
    bool ShowOverride() const { return showOverride_; }
    void SetShowOverride(bool showOverride) { showOverride_ = showOverride; }

    /// True until shortly after the last dialog has closed, so that the closing tap does not reach the game.
    bool Busy() const { return busy_; }
    /// `Busy`, unless the current dialog lets input through.
    bool IsBusy() const;
    Ref<BaseDialog> CurrentDialog() const { return currentDialog_; }
    void SetCurrentDialog(Ref<BaseDialog> dialog) { currentDialog_ = std::move(dialog); }
    Ref<BaseDialog> LastDialog() const { return lastDialog_; }

    const std::vector<Ref<BaseDialog>>& AllPopups();
    /// Adopts the dialogs that are below the parent now, and keeps those it has.
    void Load();

    virtual Ref<Node> Container() = 0;
    virtual void CloseAll() = 0;
    virtual void OnItemClose() { CheckStopInput(); }
    virtual void OnShow(bool /*showBlockUi*/) { busy_ = true; }

protected:
    void OnFirstRun() override { Load(); }
    void Adopt(BaseDialog& dialog);
    void CheckStopInput();
    /// Empties the slot, and returns the dialog that was in it.
    Ref<BaseDialog> VacateSlot();

private:
    std::vector<Ref<BaseDialog>> allPopups_;
    Ref<BaseDialog> currentDialog_;
    Ref<BaseDialog> lastDialog_;
    Subscription inputRelease_;
    bool loaded_ = false;
    bool showOverride_ = false;
    bool busy_ = false;

    ENGINE_TYPE(DialogParent, BaseFrameworkView, ())
};

/// The screen host's dialog layer.
class DialogController : public DialogParent {
public:
    Ref<Node> dialogContainer;
    /// The blocker over the interface.
    std::vector<Ref<ToggleScript>> blockUi;
    /// The backdrop, which follows the dialog's `showBlockUi`.
    std::vector<Ref<ToggleScript>> blockUiToggle;

    /// The dialog of exactly that class; null when there is none.
    template <class T>
    Ref<T> Resolve() {
        CheckRegister();
        return screenContainer_.OfClass(TypeOf<T>()).template As<T>();
    }
    Ref<BaseDialog> Resolve(std::string_view className) {
        CheckRegister();
        return screenContainer_.Named(className);
    }
    /// The first dialog of a class derived from `T`.
    template <class T>
    Ref<T> ResolveDirty() {
        CheckRegister();
        const auto derives = [](const BaseDialog& dialog) {
            return &dialog.GetType() != &TypeOf<T>() && dynamic_cast<const T*>(&dialog);
        };
        return screenContainer_.First(derives).template As<T>();
    }
    template <class T>
    bool HasKey() const {
        return static_cast<bool>(screenContainer_.OfClass(TypeOf<T>()));
    }

    void ShowMessage(const std::string& message, Action onClickOk = {}, const std::string& buttonText = "OK");
    void ShowMessage(const std::string& message, Action onClickYes, Action onClickNo);

    /// False unless the product is a currency and the scene has an add-currency dialog. That credits the product; when
    /// it is the first of an accepted `trade`, by granting the whole trade.
    bool ShowReward(const Product& product, std::shared_ptr<Trade> trade = nullptr);
    bool ShowAddCurrency(const Product& product, std::shared_ptr<Trade> trade = nullptr);

    /// Plays the current dialog out. Without `deactivate` the blocker stays, for a dialog that follows at once.
    Completion CloseCurrentAsObservable(bool deactivate);
    void ReopenLastDialog();
    bool AnyDialogShow() const { return anyDialogShow_; }

    Ref<Node> Container() override { return dialogContainer; }
    void CloseAll() override;
    void OnItemClose() override;
    void OnShow(bool showBlockUi) override;

protected:
    void Register() override;

private:
    void DismissAll();
    void Unblock();

    ClassRegistry<BaseDialog> screenContainer_;
    bool anyDialogShow_ = false;

    ENGINE_TYPE(DialogController, DialogParent, (dialogContainer, blockUi, blockUiToggle))
};

}  // namespace Orvik
