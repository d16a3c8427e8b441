/*
 * Declares a list row that holds its own leaderboard record and shows the name through a text
 * binding and the numbers through index bindings.
 */
#pragma once

#include "binding/core/index_binding_script.h"
#include "economy/profile/profile_records.h"
#include "ui/lists/scroll_item.h"

namespace Orvik {

class BindingToStringTextChange;

/// A leaderboard row for a pooled scroll list.
class ProfileRxScrollItem : public RxScrollItemBase {
public:
    Ref<BindingToStringTextChange> txtName;
    IndexBindings scoreBindings;
    IndexBindings rankBindings;
    IndexBindings avatarBindings;
    IndexBindings stateBindings2;
    // The row's own copy, replaced whole by SetData; later changes to the caller's record do not
    // reach it.
    ProfileData data;

    void SetData(const ProfileData& profileData);

    ENGINE_TYPE(ProfileRxScrollItem, RxScrollItemBase,
                (txtName, scoreBindings, rankBindings, avatarBindings, stateBindings2, data))
};

}  // namespace Orvik
