#pragma once

#include "engine/tween/tween.h"
#include "foundation/prelude.h"

namespace Orvik {

/// The position by which a node is placed: the anchored one below a canvas, where z plays no part, else the local one.
class MoveTarget {
public:
    MoveTarget() = default;
    explicit MoveTarget(Node& node);

    bool IsUi() const { return isUi_; }
    Vec3 Position() const;
    void SetPosition(Vec3 position) const;
    Tween MoveTo(Vec3 position, float seconds) const;

private:
    Ref<Node> node_;
    bool isUi_ = false;
};

}  // namespace Orvik
