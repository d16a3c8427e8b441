/*
 * Registers the sprite and text preset databases with the engine.
 */
#include "core/settings/preset_databases.h"

namespace Orvik {

ENGINE_REGISTER(PresetSpriteDatabase, PresetTextDatabase);

}  // namespace Orvik
