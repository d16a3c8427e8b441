/*
 * Fills an overlay's prefab from a request and fades it in. Each choice becomes a copy of a
 * template button that closes the overlay under its own name, and a routine per button holds it
 * back until its delay has passed.
 */
#include "engine/services/overlay_view.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"

namespace Engine {

ENGINE_REGISTER(OverlayView);

void OverlayView::Show(const Overlay::Request& request) {
    picture->GetNode().SetActive(!request.picture.empty());
    if (!request.picture.empty()) picture->sprite = Sprite::Parse(request.picture);
    title->text = request.title;
    body->text = request.body;
    for (const Overlay::Choice& choice : request.choices) {
        // Comparing addresses picks out the first choice even when another has the same name.
        AddChoice(&choice == &request.choices.front() ? firstChoice : otherChoice, choice);
    }
    StartRoutine(FadeIn());
}

void OverlayView::AddChoice(const Ref<Button>& original, const Overlay::Choice& choice) {
    const Ref<Button> button = Instantiate(original, original->GetNode().Parent());
    button->GetNode().name = choice.name;
    button->GetNode().SetActive(true);
    button->Clicked.Subscribe([name = choice.name] { Overlay::Close(name); }).AddTo(*this);
    StartRoutine(CountDown(button, choice));
}

Routine OverlayView::FadeIn() {
    // With a `fadeSeconds` of zero the loop is skipped, so nothing is divided by zero.
    for (float seconds = 0; seconds < fadeSeconds; seconds += Time::RealDelta()) {
        content->alpha = seconds / fadeSeconds;
        co_await NextFrame();
    }
    content->alpha = 1;
}

// The choice is taken by value because the routine outlives the request that `Show` was given.
Routine OverlayView::CountDown(Ref<Button> button, Overlay::Choice choice) {
    const Ref<Label> caption = button->GetComponentInChildren<Label>();
    button->interactable = false;
    // Steps from one whole second to the next. A delay of 2.5 shows 3 for half a second, then 2
    // and 1 for a second each; a delay of 0 enables the button at once.
    for (float left = choice.delaySeconds; left > 0; left = std::ceil(left) - 1) {
        caption->text = fmt::format("{} in {:.0f}", choice.caption, std::ceil(left));
        co_await RealSeconds(left - (std::ceil(left) - 1));
    }
    caption->text = choice.caption;
    button->interactable = true;
}

}  // namespace Engine
