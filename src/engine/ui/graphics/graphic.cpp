/*
 * Lends a graphic a material with its own colour and grey plus the shine, held in a member that
 * later calls reuse.
 */
#include "engine/ui/graphics/graphic.h"

namespace Engine {

ENGINE_REGISTER(Graphic, ShineEffect);

const Material* ShineEffect::Over(const Material* own) {
    if (!(location > 0 && location < 1)) return own;
    material_.color = own ? own->color : Color::White;
    material_.grey = own ? own->grey : 0;
    material_.shine = location;
    material_.shineWidth = width;
    return &material_;
}

}  // namespace Engine
