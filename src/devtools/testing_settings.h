#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// Debug switches. They are not stored, so every run starts with all of them off.
struct TestingSettings {
    static TestingSettings& Current() { return PerRun<TestingSettings>(); }

    bool DebugBreak = false;
    bool DebugBreak1 = false;
    /// `UIDebugLog::Log0`, `Log1` and `Log2` write while this is at most their number.
    int DebugLevel = 0;
    bool TurnOffBanner = false;
    bool TurnOffOnFocusAds = false;
    bool InternetConnected = false;
    bool CopyPaste = false;
    bool DrawPointMap = false;
    bool UiLogEnable = false;
    bool AlwaysNewDay = false;
    int EpochDayAdd = 0;
    int Param1 = 0;
};

}  // namespace Orvik
