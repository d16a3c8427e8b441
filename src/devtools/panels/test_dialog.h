#pragma once

#include "ui/dialogs/base_dialog.h"

namespace Engine {
class Dropdown;
class InputField;
}  // namespace Engine

namespace Orvik {

class AdsInstanceAdmob;

ENGINE_ENUM(DialogTestEnum, AddScore, SpawnBlock);

/// A choice, an amount, and the button that applies them.
struct DropDownItem {
    Ref<Dropdown> dropDown;
    Ref<InputField> inputField;
    Ref<Button> button;

    /// Offers `names`. A click with something other than a number typed does nothing.
    void Wire(Component& owner, const std::vector<std::string>& names,
              std::function<void(int choice, int amount)> apply) const;

    ENGINE_RECORD(DropDownItem, (dropDown, inputField, button))
};

/// Fills quests and achievements, and moves the daily gift on.
class DialogTest : public BaseDialog {
public:
    DropDownItem questDropDown;
    DropDownItem achievementDropDown;
    DropDownItem testDropDown;
    /// There only while `admob` serves test ads. A burst of `count` taps, ended by `time` milliseconds, shows this.
    Ref<Button> btnShow;
    Ref<Button> btnNewDay;
    Ref<Button> btnClearData;
    Ref<AdsInstanceAdmob> admob;
    int count = 2;
    int time = 1000;
    /// For each drop-down, the names shown and the keys that they stand for.
    std::vector<std::string> questNames;
    std::vector<int> questValues;
    std::vector<std::string> achievementNames;
    std::vector<int> achievementValues;
    std::vector<std::string> questNames2;
    std::vector<DialogTestEnum> questValues2;

    static void TestNewDay();
    static void ClearData();

protected:
    void Register() override;
    void OnKernelLoaded() override;

    ENGINE_TYPE(DialogTest, BaseDialog,
                (questDropDown, achievementDropDown, testDropDown, btnShow, btnNewDay, btnClearData, admob, count, time,
                 questNames, questValues, achievementNames, achievementValues, questNames2, questValues2))
};

}  // namespace Orvik
