#pragma once

#include "binding/core/index_binding_script.h"
#include "binding/core/toggle_script.h"
#include "engine/tween/ease.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Orvik {

class ProgressScript;
class SwiftButton;

/// A strip of backgrounds that slides along with the pages.
class UiBackgroundPaging : public BaseFrameworkView {
public:
    Ref<Node> container;
    std::vector<Ref<Image>> images;

    void Set(int current);
    void Move(int current, float timeMove, Ease ease);
    void Previous() {}
    void Next() {}

private:
    /// Makes the page current. Null when it has no image.
    Ref<Node> TurnTo(int page);

    int current_ = 0;

    ENGINE_TYPE(UiBackgroundPaging, BaseFrameworkView, (container, images))
};

/// Slides a row of pages in the world so that the current one is at the origin.
class Paginator3DScript : public IndexBindingScriptBase {
public:
    IntFloat soundOnChange;
    Ref<Button> previousButton;
    Ref<Button> nextButton;
    Ref<Node> container;
    /// One for each page, inside `container`.
    std::vector<Ref<Node>> items;
    /// On while there is such a page.
    Toggles bindPre;
    Toggles bindNext;
    Ref<UiBackgroundPaging> uiBg;
    std::vector<Ref<IndexBindingScript>> bindings;
    float timeMove = 0.5f;
    Ease ease = Ease::InSine;
    /// Given the page divided by the number of pages.
    std::vector<Ref<ProgressScript>> positionUpdate;

    /// `source` is the page, and is used for as long as `owner` lives.
    void SetButton(const Object& owner, Reactive<int>& source, const std::vector<Ref<Button>>& preBtn,
                   const std::vector<Ref<Button>>& nextBtn, Toggles pre, Toggles next,
                   const std::vector<Ref<SwiftButton>>& swiftButton);
    void PreHandler() { Turn(-1); }
    void NextHandler() { Turn(1); }
    void OnClick() {}

    /// Sets the source, to the nearest page that there is.
    void OnChanged(int page) override;
    /// Jumps to a page and leaves the source alone.
    void OnChanged2(int page) override;
    void OnValueChanged(int page);

private:
    void Turn(int pages);
    /// Sets the toggles. True when the page exists and is not the one shown.
    bool Announce(int page);
    void ShowPosition(float page);

    Toggles pre_;
    Toggles next_;
    Ref<const Object> sourceOwner_;
    Reactive<int>* source_ = nullptr;
    SubscriptionGroup wiring_;
    int currentSceneIndex_ = 0;

    ENGINE_TYPE(Paginator3DScript, IndexBindingScriptBase,
                (soundOnChange, previousButton, nextButton, container, items, bindPre, bindNext, uiBg, bindings,
                 timeMove, ease, positionUpdate))
};

}  // namespace Orvik
