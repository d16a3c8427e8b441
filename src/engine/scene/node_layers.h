#pragma once

#include <string_view>

#include "engine/reflect/describe.h"

namespace Engine {

/// The node layers that have names. Cameras and physics queries pick layers by a mask of 32.
ENGINE_ENUM(NodeLayer, Default, Board, Untouchable, Effects, Hidden, UI);

/// The number of the layer with that name, or of any that is written as its number. Anything else is logged and gives
/// the default layer.
int NodeLayerNamed(std::string_view name);

}  // namespace Engine
