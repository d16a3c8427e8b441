/*
 * Renames the component's node to its reflected type's name, replacing the name it had.
 */
#include "core/views/load_mono.h"

namespace Orvik {

ENGINE_REGISTER(LoadMono);

void LoadMono::Load() { GetNode().name = GetType().Name(); }

}  // namespace Orvik
