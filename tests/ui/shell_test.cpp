/*
 * Builds the scene that the popup and dialog tests start from: a cover for screen changes, three
 * layers whose toggles only remember their value, and three popups stamped from one template. All
 * of it is set up before a test boots the app.
 */
#include "shell_test.h"

namespace Orvik {

ENGINE_REGISTER(SlowAnimator, PlainToggle, RedPopup, GreenPopup, BluePopup);

Routine SlowAnimator::MoveTo(bool in) {
    co_await RealSeconds(kSeconds);
    isIn = in;
}

ShellTest::ShellTest() {
    AddNode("Ui", R"({"name": "Cover", "components": {"SlowAnimator": {}}})");
    Configure("Ui", R"({"ScreenRoot": {"screenTransition": "Cover"}})");

    for (const char* layer : {"Layer0", "Layer1", "Layer2"}) Configure(layer, R"({"PlainToggle": {}})");
    Configure("Popups", R"({"PopupManager": {"levels": [
        [["Layer0"], "Layer0"], [["Layer1"], "Layer1"], [["Layer2"], "Layer2"]]}})");

    // "Red" gives a node Red with RedPopup and SlowAnimator, and a child button CloseRed.
    for (const char* name : {"Red", "Green", "Blue"}) {
        AddNode("Popups", Substitute(R"({"name": "{0}",
            "components": {"{0}Popup": {"animators": ["."], "close": "Close{0}"}, "SlowAnimator": {}},
            "children": [{"name": "Close{0}", "size": [200, 200], "components": {"Image": {}, "Button": {}}}]})",
                                     name));
    }
}

}  // namespace Orvik
