/*
 * Registers the component that keeps a button, its caption and its toggles together; it has no
 * behaviour of its own.
 */
#include "binding/buttons/button_with_text.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/label.h"

namespace Orvik {

ENGINE_REGISTER(ButtonWithText);

}  // namespace Orvik
