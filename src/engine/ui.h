#pragma once

/// The whole UI toolkit. A header is better served by forward declarations or by the one file it needs.

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/layout/layout_groups.h"
#include "engine/ui/rect_utility.h"
