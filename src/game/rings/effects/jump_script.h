#pragma once

#include "core/pools/pool_item.h"
#include "game/rings/prelude.h"

namespace Orvik {
class IndexBindingScript;
}

namespace Brannoc {

/// A piece that jumps up and falls out of view. Whoever rented it returns it.
class JumpScript : public PoolItem {
public:
    /// The ranges of its first speeds.
    Vec2 jumpForceY{20, 50};
    Vec2 jumpForceX{1, 5};
    float gravityScale = 5;
    float gravity = -9.81f;
    /// Degrees a frame.
    float rotate = 3;
    float minRotate = 3;
    float velocity = 0;
    float velocityX = 0;
    Ref<Node> rotateTransform;
    /// The height at which the jump ends.
    float returnY = -50;
    /// Pushed the colour.
    Ref<IndexBindingScript> action;

    void SetColorThenJump(int color, Vec3 position);
    Routine JumpCoroutine();

private:
    Subscription jump_;

    ENGINE_TYPE(JumpScript, PoolItem,
                (jumpForceY, jumpForceX, gravityScale, gravity, rotate, minRotate, velocity, velocityX, rotateTransform,
                 returnY, action))
};

}  // namespace Brannoc
