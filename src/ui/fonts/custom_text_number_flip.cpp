/*
 * Shows one digit of a flip clock from a running float: the whole part picks the sprites, and the
 * fraction turns the two flaps.
 */
#include "ui/fonts/custom_text_number_flip.h"

#include "engine/ui/graphics/image.h"
#include "foundation/collections/present_entries.h"

namespace Orvik {

ENGINE_REGISTER(CustomTextNumberFlip);

namespace {

Sprite HalfOf(const std::vector<Sprite>& halves, std::size_t digit) {
    return halves.empty() ? Sprite() : halves[digit % halves.size()];
}

}  // namespace

void CustomTextNumberFlip::Trigger(float value) {
    ProgressScript::Trigger(value);
    // Written as a negation so that NaN is turned away along with negative values.
    if (!(value >= 0) || !IsPresent(bot) || !IsPresent(botNext) || !IsPresent(top) || !IsPresent(topNext)) return;

    const std::size_t digit = FloorToInt(value);
    top->sprite = HalfOf(numberTops, digit);
    botNext->sprite = HalfOf(numberBots, digit);
    topNext->sprite = HalfOf(numberTops, digit + 1);
    bot->sprite = HalfOf(numberBots, digit + 1);

    // At 3.25 the lower flap, with the old 3, is half folded and the upper one is hidden; at 3.75
    // the lower is hidden and the upper, with the new 4, is half unfolded.
    const float fraction = value - std::floor(value);
    const float topFolded = (1 - fraction) * 2;
    const bool topShows = topFolded > 0 && topFolded < 1;
    topNext->GetNode().SetActive(topShows);
    if (topShows) topNext->GetNode().SetLocalEulerAngles(Lerp(Vec3(0), eulerRotateTop, topFolded));

    const float botOpen = (0.5f - fraction) * 2;
    botNext->GetNode().SetActive(botOpen > 0);
    botNext->GetNode().SetLocalEulerAngles(Lerp(eulerRotateBot, Vec3(0), botOpen));
}

}  // namespace Orvik
