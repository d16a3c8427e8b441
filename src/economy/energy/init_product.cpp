/*
 * Claims the starting products when the kernel has loaded, and sets a stored preference so that
 * later launches skip the claim.
 */
#include "economy/energy/init_product.h"

#include "core/preferences/player_prefs.h"
#include "core/saves/reactive_player_data.h"

namespace Orvik {

ENGINE_REGISTER(InitProduct);

void InitProduct::OnKernelLoaded() {
    if (disable) return;
    PlayerPrefInt granted(key);
    if (!granted.BoolValue()) {
        if (!notOnProduction) PlayerData().Claim(products);
        PlayerData().Save();
    }
    granted.SetValue(1);
}

}  // namespace Orvik
