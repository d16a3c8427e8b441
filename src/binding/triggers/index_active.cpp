/*
 * Decides from an integer whether a node, and optionally a toggle script, is on, by equality or by
 * bit mask, with an optional inversion.
 */
#include "binding/triggers/index_active.h"

#include "binding/core/toggle_script.h"

namespace Orvik {

ENGINE_REGISTER(IndexActive, IndexActiveToggle);

bool IndexActive::IsOnFor(int val) const {
    constexpr int kBitNumberMask = 31;
    // With `bit`, a `value` of 5 matches 0 and 2. The shift count wraps at 32, so 34 also tests
    // bit 2.
    const bool matches = bit ? (value & (1 << (val & kBitNumberMask))) != 0 : val == value;
    return matches != reverse;
}

void IndexActive::OnChanged(int val) const {
    if (IsPresent(target)) target->SetActive(IsOnFor(val));
}

void IndexActiveToggle::OnChanged(int val) const {
    const bool on = IsOnFor(val);
    if (target) target->SetActive(on);
    if (toggleScript) toggleScript->OnChanged(on);
}

}  // namespace Orvik
