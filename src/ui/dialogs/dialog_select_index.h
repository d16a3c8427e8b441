#pragma once

#include "binding/core/index_binding_script.h"
#include "binding/core/toggle_script.h"
#include "ui/dialogs/base_dialog.h"

namespace Orvik {

/// One choice of a `DialogSelectIndex`. It is pushed its own index, to show what it stands for.
class GenericSelectIndexItem : public IndexBindingScript {
public:
    Ref<Button> button;
    int clickSound = 0;
    /// On while it is the selected one.
    Toggles onSelect;
    /// Whether it was the selected one when the dialog opened.
    Toggles init;

    int Index() const { return index_; }
    /// The selection, which all items share; null before `SetIndex`.
    const std::shared_ptr<Reactive<int>>& Current() const { return current_; }
    void SetIndex(std::shared_ptr<Reactive<int>> current, int index);
    void ChangeSelect(int newSelect) { OrvikExtensions::OnChanged(onSelect, newSelect == index_); }

    void OnValueChanged(int computedValue) override;
    void LoadComponent() override;

protected:
    void Register() override;

private:
    std::shared_ptr<Reactive<int>> current_;
    int index_ = 0;

    ENGINE_TYPE(GenericSelectIndexItem, IndexBindingScript, (button, clickSound, onSelect, init))
};

/// The chooser of avatars.
class DialogSelectIndex : public BaseDialog {
public:
    std::vector<Ref<GenericSelectIndexItem>> selectItems;
    Ref<Button> selectButton;

    /// `afterIndex` is told the choice when the player confirms it.
    void ShowIndex(int current, std::function<void(int)> afterIndex);
    void Show() override;
    virtual void OnSelect();

protected:
    void Register() override;
    void OnKernelLoaded() override;

private:
    std::shared_ptr<Reactive<int>> current_ = std::make_shared<Reactive<int>>();
    std::function<void(int)> updateAction_;

    ENGINE_TYPE(DialogSelectIndex, BaseDialog, (selectItems, selectButton))
};

}  // namespace Orvik
