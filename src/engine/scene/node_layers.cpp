/*
 * Turns the name of a layer, or a number from 0 to 31 written as text, into its index, with the
 * default layer as fallback.
 */
#include "engine/scene/node_layers.h"

#include "engine/core.h"

namespace Engine {

int NodeLayerNamed(std::string_view name) {
    constexpr int kLayerCount = 32;
    if (const auto named = ParseEnum<NodeLayer>(name)) return static_cast<int>(*named);
    if (const auto number = ParseInt(name); number && *number >= 0 && *number < kLayerCount) return *number;
    Log::Error(fmt::format("there is no layer \"{}\"", name));
    return static_cast<int>(NodeLayer::Default);
}

}  // namespace Engine
