#pragma once

#include "ui/dialogs/base_dialog.h"

namespace Orvik {

class BindingToStringTextChange;
class IndexBindingScriptBase;

/// One face of the `DialogMiniPop`.
class DialogMiniPopItem : public BaseFrameworkView {
public:
    /// Of the game's `MiniPopEnum`.
    int key = 0;
    bool showBlockUI = true;
    std::vector<Ref<BaseRxAnimator>> animators;
    std::vector<Ref<ToggleScript>> toggles;
    std::vector<Ref<IndexBindingScriptBase>> indexBindings;
    Ref<BindingToStringTextChange> textChange;
    /// Scaled seconds until it closes by itself; 0 for never.
    float deactiveAfter = 1;
    bool setToggleTrueOnShow = false;

    void Show();
    DialogMiniPopItem& SetToggle(bool value);
    DialogMiniPopItem& SetIndex(int index);
    DialogMiniPopItem& SetString(const std::string& text);

private:
    void TimeOut();

    Subscription timer_;

    ENGINE_TYPE(DialogMiniPopItem, BaseFrameworkView,
                (key, showBlockUI, animators, toggles, indexBindings, textChange, deactiveAfter, setToggleTrueOnShow))
};

/// A brief announcement.
class DialogMiniPop : public BaseDialog {
public:
    std::vector<Ref<DialogMiniPopItem>> items;
    int testShow = 0;

    /// Null when no item has that key; the dialog then shows empty.
    Ref<DialogMiniPopItem> ShowMiniPop(int key);

protected:
    void Register() override;

private:
    void HideItems();

    ENGINE_TYPE(DialogMiniPop, BaseDialog, (items, testShow))
};

}  // namespace Orvik
