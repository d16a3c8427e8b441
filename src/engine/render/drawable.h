#pragma once

#include <string_view>

#include "engine/object/component.h"

namespace Engine {

class Camera;
class Painter;

/// From back to front. A layer's id is its number.
ENGINE_ENUM(SortingLayer, Background = -1, Default = 0, Foreground, Effects, UI);

/// `Default` for a name that is none of them.
SortingLayer SortingLayerNamed(std::string_view name);

/// Something that takes a place in the frame's drawing while it is enabled: a renderer or a canvas.
///
/// Each camera draws by sorting layer, then sorting order, then from far to near, then in the order of enabling.
/// Overlays follow in the same way.
class Drawable : public Component {
public:
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;

    struct Stage {
        /// Drawn after all cameras, with world units being screen pixels.
        bool overlay = false;
        /// The one camera that draws it; null for each that sees its node.
        const Camera* camera = nullptr;
    };

    virtual Stage GetStage() const { return {}; }
    /// True for a canvas: the renderers on and below its node are left to it, to be drawn in their turn.
    virtual bool DrawsDescendants() const { return false; }
    /// Must not change the scene.
    virtual void Draw(Painter& painter) = 0;

    ENGINE_TYPE(Drawable, Component, (sortingLayer, sortingOrder))

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
