/*
 * Keeps a host's dialogs in a single slot and guards the game's input around them. Registration
 * closes whatever is up, adopts the dialogs below the container and files them by class, which the
 * lookups rely on. Showing a dialog marks the host busy and turns the blockers on; closing empties
 * the slot, turns them off and starts a short timer that ends the busy state. A dialog that leaves
 * the slot is remembered, so that it can be reopened.
 */
#include "ui/dialogs/dialog_controller.h"

#include "binding/core/toggle_script.h"
#include "economy/rewards/reward_steps.h"
#include "foundation/scene/hierarchy.h"
#include "ui/dialogs/add_currency_dialogs.h"
#include "ui/dialogs/dialog_message.h"

namespace Orvik {
namespace {

constexpr float kInputReleaseSeconds = 0.2f;
constexpr std::string_view kNoMessageBox = "the scene has no DialogMessage";

}  // namespace

ENGINE_REGISTER(DialogParent, DialogController);
ENGINE_REGISTER_METHODS(DialogController, CloseAll, ReopenLastDialog);

// With the slot empty `busy_` decides alone, so the moment after a close still counts as busy. A
// current dialog whose `stopInput` is false makes this false while `Busy` stays true.
bool DialogParent::IsBusy() const { return busy_ && (!currentDialog_ || currentDialog_->stopInput); }

const std::vector<Ref<BaseDialog>>& DialogParent::AllPopups() {
    if (!loaded_) Load();
    return allPopups_;
}

void DialogParent::Load() {
    loaded_ = true;
    for (const Ref<BaseDialog>& dialog : GetComponentsInChildren<BaseDialog>(Inactive::Include)) Adopt(*dialog);
}

// Both `Load` and `Register` come here, so a dialog found by both is listed once, though its
// parent is set each time.
void DialogParent::Adopt(BaseDialog& dialog) {
    dialog.SetParent(this);
    if (std::ranges::find(allPopups_, Ref(&dialog)) == allPopups_.end()) allPopups_.emplace_back(dialog);
}

// Disposing the old timer makes the latest close count. If the slot has been filled again when the
// 0.2 seconds are over, `busy_` stays set and the next close starts a new timer.
void DialogParent::CheckStopInput() {
    inputRelease_.Dispose();
    inputRelease_ = After(kInputReleaseSeconds, [this] {
        if (!currentDialog_) busy_ = false;
    });
}

// An empty slot leaves `lastDialog_` as it was, so vacating twice in a row does not forget what to
// reopen.
Ref<BaseDialog> DialogParent::VacateSlot() {
    if (currentDialog_) lastDialog_ = currentDialog_;
    return std::exchange(currentDialog_, nullptr);
}

void DialogController::Register() {
    CloseAll();
    GetNode().SetActive(true);

    const auto dialogs = dialogContainer->GetComponentsInChildren<BaseDialog>(Inactive::Include);
    ForEachPresent(dialogs, [this](BaseDialog& dialog) {
        Adopt(dialog);
        Guarded("a dialog's registration", [&] {
            const TypeInfo& type = dialog.GetType();
            // The throw comes before `Put`, so the first dialog of a class keeps its entry, and a
            // second one is adopted but neither filed nor registered here.
            if (screenContainer_.OfClass(type)) throw std::invalid_argument(fmt::format("two of {}", type.Name()));
            screenContainer_.Put(dialog);
            dialog.CheckRegister();
        });
        OrvikExtensions::Release(dialog.GetNode());
    });
}

void DialogController::ShowMessage(const std::string& message, Action onClickOk, const std::string& buttonText) {
    const Ref<DialogMessage> box = Resolve<DialogMessage>();
    if (IsPresent(box, kNoMessageBox)) box->Show(message, std::move(onClickOk), buttonText);
}

void DialogController::ShowMessage(const std::string& message, Action onClickYes, Action onClickNo) {
    const Ref<DialogMessage> box = Resolve<DialogMessage>();
    if (IsPresent(box, kNoMessageBox)) box->Show(message, std::move(onClickYes), std::move(onClickNo));
}

bool DialogController::ShowReward(const Product& product, std::shared_ptr<Trade> trade) {
    constexpr std::array kCurrencies{Quantity::Gold, Quantity::Diamond, Quantity::Energy, Quantity::Stock};
    return std::ranges::count(kCurrencies, product.quantity) > 0 && ShowAddCurrency(product, std::move(trade));
}

// True means that a dialog was found, not that it is up yet: it shows once the current one has
// played out. The lambda therefore holds copies of the product and the trade. Passing false keeps
// the blocker on between the two dialogs.
bool DialogController::ShowAddCurrency(const Product& product, std::shared_ptr<Trade> trade) {
    const Ref<DialogAddCurrencyBase> dialog = ResolveDirty<DialogAddCurrencyBase>();
    if (!dialog) return false;
    const auto show = [=, trade = std::move(trade)] { RewardSteps::HandOver(trade, [&] { dialog->Show(product); }); };
    CloseCurrentAsObservable(false).Subscribe(show).AddTo(*this);
    return true;
}

void DialogController::OnShow(bool showBlockUi) {
    DialogParent::OnShow(showBlockUi);
    OrvikExtensions::OnChanged(blockUi, true);
    OrvikExtensions::OnChanged(blockUiToggle, showBlockUi);
    anyDialogShow_ = true;
}

void DialogController::OnItemClose() {
    VacateSlot();
    Unblock();
}

void DialogController::CloseAll() {
    DismissAll();
    Unblock();
}

// The current dialog is looked up on subscription, not when this is called. By the end of the
// closing animation another dialog may hold the slot, or the same one may have been shown again,
// which a changed `shows_` reveals; either is left alone.
Completion DialogController::CloseCurrentAsObservable(bool deactivate) {
    return Completion::Defer([self = Ref(this), deactivate] {
        const Ref<BaseDialog> dialog = self->CurrentDialog();
        if (!dialog) return Completion::Done();
        return dialog->CloseAsObservable().Then([self, deactivate, dialog, show = dialog->shows_] {
            if (!self || !dialog || self->CurrentDialog() != dialog || dialog->shows_ != show) return;
            self->DismissAll();
            if (deactivate) self->Unblock();
        });
    });
}

void DialogController::ReopenLastDialog() {
    if (LastDialog()) LastDialog()->Show();
}

void DialogController::DismissAll() {
    // The slot is emptied before the dialog is dismissed and its close handler runs, so a listener
    // that asks for the current dialog does not get the one that is going.
    if (const Ref<BaseDialog> dialog = VacateSlot()) {
        dialog->Dismiss();
        OrvikExtensions::Release(dialog->GetNode());
        dialog->CloseHandler();
    }
    // Whoever heard of that close may have opened another dialog, which goes too.
    VacateSlot();
    // Covers the dialogs that were never in the slot, such as those shown as an override.
    ForEachPresent(AllPopups(), &BaseDialog::Dismiss, "");
}

// The blockers go at once, but `busy_` is left to the timer, which keeps the closing tap from the
// game.
void DialogController::Unblock() {
    OrvikExtensions::OnChanged(blockUi, false);
    anyDialogShow_ = false;
    CheckStopInput();
}

}  // namespace Orvik
