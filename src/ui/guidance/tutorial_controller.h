#pragma once

#include "core/saves/serializable_dictionary.h"
#include "core/views/base_framework_view.h"
#include "game/flow/game_events.h"

namespace Orvik {

class BasePopup;
class BaseScreen;
class TutorialButton;
class TutorialHand;

/// Points at the first button that the game wants taught, until it is clicked. Passed steps are kept for good.
class TutorialController : public BaseFrameworkView {
public:
    std::vector<Ref<TutorialButton>> tutorialButtons;
    Ref<TutorialHand> tutorialHand;
    std::vector<GameMainEvent> checkOnEvent;
    bool checkOnPopupChanged = false;
    Ref<TutorialButton> testFocus;

    void CheckTut();
    /// Null clears the focus.
    void FocusButton(const Ref<TutorialButton>& tutorialButton);
    void FinishAnTutorial(int key);
    bool FinishAll() const;
    void LogCustom() override { FocusButton(testFocus); }

protected:
    void OnKernelLoaded() override;
    void OnUpdate() override;
    void OnDestroy() override { Release(); }

private:
    /// What the focused step has switched off. By the time it ends, the current screen and popup may be others.
    struct Held {
        Ref<BaseScreen> screen;
        Ref<BasePopup> popup;
        Ref<Orvik::BaseGameController> input;
        bool time = false;
    };

    void Hold(TutorialButton& step);
    void Release();
    void MarkPassed(int key);
    void FocusWhenDue(const Ref<TutorialButton>& step);
    void CheckNextFrame();

    BooleanSerializableDictionary tutorialPass_;
    Ref<TutorialButton> lastButton_;
    std::optional<Held> held_;
    /// By key. One outlasts the focus, which the button's own work may end before the click is heard here.
    std::unordered_map<int, Subscription> clickListeners_;

    ENGINE_TYPE(TutorialController, BaseFrameworkView,
                (tutorialButtons, tutorialHand, checkOnEvent, checkOnPopupChanged, testFocus))
};

}  // namespace Orvik
