/*
 * Starts reveals: one that a stored preference limits to a single showing, and a message that sets
 * its text and plays its animators on request.
 */
#include "animation/reveals/reveal_scripts.h"

#include "animation/core/base_rx_animator.h"
#include "binding/core/toggle_script.h"
#include "engine/storage/preferences.h"
#include "engine/ui/graphics/label.h"
#include "ui/fonts/custom_font_texts.h"

namespace Orvik {

ENGINE_REGISTER(ShowingOnceScript, RxTextInOut);
ENGINE_REGISTER_METHODS(RxTextInOut, Load, SetText, AnimIn, AnimOut, AnimInThenOut);

void ShowingOnceScript::OnEnable() {
    const bool first = Preferences::GetInt(key) == 0;
    if (!first) GetNode().SetActive(false);
    // Reached on later showings too, so the binds hear false even though the node has just been
    // hidden.
    OrvikExtensions::OnChanged(binds, first);
    if (first) ForEachPresent(anims, &BaseRxAnimator::Animator_In);
    Preferences::SetInt(key, 1);
}

void RxTextInOut::Load() {
    LoadMono::Load();
    // Replaces whatever the fields held; a component that the node lacks is skipped by `SetText`.
    text = GetComponent<Label>();
    customFontText = GetComponent<BaseMyCustomFontText>();
}

RxTextInOut& RxTextInOut::SetText(const std::string& mess) {
    if (text) text->text = mess;
    if (customFontText) customFontText->SetText(mess);
    return *this;
}

void RxTextInOut::AnimIn() {
    GetNode().SetActive(true);
    ForEachPresent(anims, &BaseRxAnimator::Animator_In);
}

void RxTextInOut::AnimOut() { ForEachPresent(anims, &BaseRxAnimator::Animator_Out); }
void RxTextInOut::AnimInThenOut() { ForEachPresent(anims, &BaseRxAnimator::Animator_InThenOut); }

}  // namespace Orvik
