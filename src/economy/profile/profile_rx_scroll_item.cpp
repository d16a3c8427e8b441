/*
 * Copies a leaderboard record into a row and pushes its fields to the bindings, so one call
 * refills a reused row.
 */
#include "economy/profile/profile_rx_scroll_item.h"

#include "binding/kinds/string_text_binding.h"

namespace Orvik {

ENGINE_REGISTER(ProfileRxScrollItem);

void ProfileRxScrollItem::SetData(const ProfileData& profileData) {
    data = profileData;
    // Without a name binding the numbers are still shown.
    if (txtName) txtName->OnChanged(data.name);
    OrvikExtensions::OnChanged(scoreBindings, data.score);
    OrvikExtensions::OnChanged(rankBindings, data.rank);
    OrvikExtensions::OnChanged(avatarBindings, data.avatar);
    OrvikExtensions::OnChanged(stateBindings2, data.state);
}

}  // namespace Orvik
