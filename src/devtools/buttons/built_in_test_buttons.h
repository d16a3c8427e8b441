#pragma once

#include "binding/buttons/base_button.h"

namespace Orvik {

ENGINE_ENUM(BuiltInFunctionTestSdk, FillTestAds = 0, ShowAdsIds = 3, ShowStatistics, Vibrate, AdmobInspector,
            ShowInters, LogStartLevel1000);

/// Makes the button on its node try out a part of the SDK layer.
class BuiltInButtonTestSdk : public Component {
public:
    BuiltInFunctionTestSdk Enum = BuiltInFunctionTestSdk::FillTestAds;
    int value = 0;

    void OnClick();
    /// Logs the display's measures.
    static void ShowStatistic();

protected:
    void OnFirstRun() override;

    ENGINE_TYPE(BuiltInButtonTestSdk, Component, (Enum, value))
};

ENGINE_ENUM(BuiltInFunctionTest, FillTestAds = 0, ShowAdsIds = 3, ShowStatistics, Vibrate, AdmobInspector,
            AddSessionDataValue, ResetGDPR, SetTestDevice, LogCustom, DeleteAllDataQuit, ConsentStatus);

/// The same for the framework.
class BuiltInButtonTest : public BaseButton {
public:
    BuiltInFunctionTest Enum = BuiltInFunctionTest::FillTestAds;
    /// `Vibrate`: milliseconds. `AddSessionDataValue`: the slot that gains `value2`. `SetTestDevice`: 0 takes it back.
    int value = 0;
    int value2 = 0;

    void OnClick() override;
    std::string GetName() const override { return "btn_" + EnumName(Enum); }

    ENGINE_TYPE(BuiltInButtonTest, BaseButton, (Enum, value, value2))
};

}  // namespace Orvik
