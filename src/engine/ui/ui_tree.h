#pragma once

#include <optional>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/math/color.h"
#include "engine/object/component.h"

namespace Engine {

class Camera;
class Canvas;
class CanvasGroup;
class Graphic;
class GraphicRaycaster;
class MeshEffect;
class Painter;
class Renderer;
class Selectable;
class ShineEffect;

/// Everything that canvases show, as one flat list for drawing and ray casts. It is gathered again only after the
/// hierarchy has changed; the components' fields are read each time that it is used.
class UiTree {
public:
    /// What the canvases, groups, masks and controls above a graphic do to it.
    struct Context {
        /// The canvas in whose turn it is drawn.
        const Canvas* canvas = nullptr;
        const Camera* camera = nullptr;
        /// Null when no ray reaches it.
        const GraphicRaycaster* raycaster = nullptr;
        bool blocksRaycasts = true;
        float opacity = 1;
        Color tint = Color::White;
        /// In screen pixels.
        std::optional<Rect> clip;
        /// In world space: how pressed controls shrink.
        std::optional<Mat4> squeeze;
    };

    static UiTree& Current();

    void Draw(const Canvas& canvas, Painter& painter);
    /// The frontmost graphic that takes the pointer there; null when there is none.
    Graphic* Raycast(Vec2 screenPoint);
    /// In the order of the hierarchy. `visit` must not change the scene.
    void ForEachGraphic(const std::function<void(Graphic&, const Context&)>& visit);

private:
    /// A node that changes the context of everything on and below it.
    struct Scope {
        Node* node = nullptr;
        int parent = -1;
        const Canvas* canvas = nullptr;
        const CanvasGroup* group = nullptr;
        const Selectable* control = nullptr;
        Ref<GraphicRaycaster> raycaster{};
        bool masks = false;
    };

    /// A graphic or a renderer.
    struct Entry {
        int scope = 0;
        Graphic* graphic = nullptr;
        Renderer* renderer = nullptr;
        MeshEffect* effect = nullptr;
        ShineEffect* shine = nullptr;
    };

    /// The roles a component can play here, which depend on its class alone.
    enum Role : unsigned {
        kCanvas = 1 << 0,
        kRaycaster = 1 << 1,
        kGroup = 1 << 2,
        kControl = 1 << 3,
        kMask = 1 << 4,
        kGraphic = 1 << 5,
        kRenderer = 1 << 6,
        kMeshEffect = 1 << 7,
        kShine = 1 << 8,
    };

    /// A `dynamic_cast` that fails compares class names, which is too slow to do for every component each time the
    /// hierarchy changes; so each class is looked at once.
    unsigned RolesOf(const Component& component);
    void Gather(Node& node, int scope);
    /// False for a node that hides all below it.
    bool ReadScope(Scope& scope);
    void GatherEntries(Node& node, int scope);
    void ResolveContexts();
    static void Narrow(Context& context, const Scope& scope);
    static void Paint(const Entry& entry, const Context& context, Painter& painter);

    std::vector<Scope> scopes_;
    std::vector<Context> contexts_;
    std::vector<Entry> entries_;
    std::uint64_t gatheredAt_ = 0;
    std::unordered_map<const std::type_info*, unsigned> roles_;
};

}  // namespace Engine
