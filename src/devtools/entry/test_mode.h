#pragma once

#include "core/views/kernel_loaded_view.h"

/// The way into test mode, and what follows it.

namespace Orvik {

/// The preference that is 1 while the engine's log is wanted.
inline constexpr char kLogEnabledKey[] = "logEnabled";

/// Makes the button and the image on its node an invisible area that answers only a burst of taps.
class ClickStreamShowButton : public Component {
public:
    std::vector<Ref<Node>> shows;
    /// The milliseconds without a tap that end a burst.
    float throttleTime = 2000;
    int count = 5;
    bool showPopupTest = false;
    /// A preference that the burst sets to 1.
    std::string setKeyTrue = kLogEnabledKey;

protected:
    void OnFirstRun() override;

private:
    void SetShown(bool shown) const;
    void Open() const;

    ENGINE_TYPE(ClickStreamShowButton, Component, (shows, throttleTime, count, showPopupTest, setKeyTrue))
};

/// Switches the engine's log as the stored preference says.
class DisableLogScript : public Component {
public:
    /// What holds while nothing is stored.
    bool logEnable = false;

    void test() { Log::SetEnabled(true); }

protected:
    void OnCreate() override;

    ENGINE_TYPE(DisableLogScript, Component, (logEnable))
};

/// Shows its node in test mode. That begins when `PopupTest` opens, before any password, so it guards nothing.
class TestEnableBinding : public KernelLoadedView {
protected:
    void OnFirstRun() override;

    ENGINE_TYPE(TestEnableBinding, KernelLoadedView, ())
};

}  // namespace Orvik
