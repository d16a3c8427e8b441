/*
 * Flattens what lies under enabled canvases into two lists: scopes, which alter everything below
 * them, and entries, which are drawn or hit. `Current` has to be called before each use, as it
 * gathers both lists again once the hierarchy revision has moved on. `Draw`, `Raycast` and
 * `ForEachGraphic` first turn the scopes into contexts, then walk the entries in the order of the
 * hierarchy, each finding its context by scope index.
 */
#include "engine/ui/ui_tree.h"

#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/rect_utility.h"

namespace Engine {
namespace {

constexpr int kOutsideCanvases = -1;

// A point p goes to p * scale + centre * (1 - scale), so the centre stays put: about 10 with a
// scale of 0.9, 20 goes to 19 and 10 stays 10. Replacing the last column also restores w to 1,
// which `Mat4(scale)` had set to `scale`.
Mat4 ScalingAbout(Vec3 centre, float scale) {
    Mat4 matrix(scale);
    matrix[3] = Vec4(centre * (1 - scale), 1);
    return matrix;
}

// The squeeze of a pressed control is left out, so a shrunken button still catches the pointer
// over its full rectangle.
bool Catches(const Graphic& graphic, const UiTree::Context& context, Vec2 screenPoint) {
    if (!graphic.raycastTarget || (context.clip && !context.clip->Contains(screenPoint))) return false;
    const Node& node = graphic.GetNode();
    const std::optional<Vec2> local = ScreenProjection(node, context.camera).ToLocal(screenPoint);
    return local && node.LocalRect().Contains(*local);
}

template <class T>
unsigned RoleIf(const Component& component, unsigned role) {
    return dynamic_cast<const T*>(&component) ? role : 0;
}

}  // namespace

UiTree& UiTree::Current() {
    UiTree& tree = PerRun<UiTree>();
    const std::uint64_t revision = HierarchyRevision();
    if (std::exchange(tree.gatheredAt_, revision) != revision) {
        tree.scopes_.clear();
        tree.entries_.clear();
        for (const auto& scene : Scenes::All()) tree.Gather(scene->Root(), kOutsideCanvases);
    }
    return tree;
}

unsigned UiTree::RolesOf(const Component& component) {
    const auto [known, isNew] = roles_.try_emplace(&typeid(component));
    if (isNew) {
        known->second = RoleIf<Canvas>(component, kCanvas) | RoleIf<GraphicRaycaster>(component, kRaycaster) |
                        RoleIf<CanvasGroup>(component, kGroup) | RoleIf<Selectable>(component, kControl) |
                        RoleIf<Mask>(component, kMask) | RoleIf<Graphic>(component, kGraphic) |
                        RoleIf<Renderer>(component, kRenderer) | RoleIf<MeshEffect>(component, kMeshEffect) |
                        RoleIf<ShineEffect>(component, kShine);
    }
    return known->second;
}

// A scope is stored before the children are visited, so a parent's index is lower than its
// child's; `ResolveContexts` relies on this. Nodes that change nothing add no scope and pass on
// the index they were given.
void UiTree::Gather(Node& node, int scope) {
    const auto isCanvas = [&](const auto& component) { return (RolesOf(*component) & kCanvas) != 0; };
    if (scope != kOutsideCanvases || std::ranges::any_of(node.Components(), isCanvas)) {
        Scope own{.node = &node, .parent = scope};
        // A disabled canvas ends the walk here, so its whole subtree stays out of both lists.
        if (!ReadScope(own)) return;
        if (own.canvas || own.group || own.control || own.raycaster || own.masks) {
            scope = Count(scopes_);
            scopes_.push_back(std::move(own));
        }
        GatherEntries(node, scope);
    }
    for (const auto& child : node.ChildNodes()) {
        if (child->ActiveInHierarchy()) Gather(*child, scope);
    }
}

bool UiTree::ReadScope(Scope& scope) {
    for (const auto& owned : scope.node->Components()) {
        Component* component = owned.get();
        const unsigned roles = RolesOf(*component);
        if (roles & kCanvas) {
            auto* canvas = static_cast<Canvas*>(component);
            if (!canvas->Enabled()) return false;
            scope.canvas = canvas;
        } else if (roles & kRaycaster) {
            // Kept even when disabled, because `Narrow` uses it to cancel a raycaster inherited
            // from further up.
            scope.raycaster = static_cast<GraphicRaycaster*>(component);
        } else if (component->Enabled()) {
            if (roles & kGroup) scope.group = static_cast<CanvasGroup*>(component);
            if (roles & kControl) scope.control = static_cast<Selectable*>(component);
            if (roles & kMask) scope.masks = true;
        }
    }
    return true;
}

void UiTree::GatherEntries(Node& node, int scope) {
    for (const auto& component : node.Components()) {
        if (!component->Enabled()) continue;
        const unsigned roles = RolesOf(*component);
        if (roles & kGraphic) {
            Entry entry{.scope = scope, .graphic = static_cast<Graphic*>(component.get())};
            for (const auto& other : node.Components()) {
                if (other == component || !other->Enabled()) continue;
                const unsigned otherRoles = RolesOf(*other);
                // With several enabled effects on one node, the last one wins.
                if (otherRoles & kMeshEffect) entry.effect = dynamic_cast<MeshEffect*>(other.get());
                if (otherRoles & kShine) entry.shine = static_cast<ShineEffect*>(other.get());
            }
            entries_.push_back(entry);
        } else if (roles & kRenderer) {
            entries_.push_back({.scope = scope, .renderer = static_cast<Renderer*>(component.get())});
        }
    }
}

void UiTree::ResolveContexts() {
    contexts_.clear();
    for (const Scope& scope : scopes_) {
        Context context = scope.parent == kOutsideCanvases ? Context() : contexts_[scope.parent];
        Narrow(context, scope);
        contexts_.push_back(context);
    }
}

// The canvas step comes first because the mask step projects with `context.camera` and intersects
// `context.clip`, both of which a canvas that sorts itself resets. Opacity, tint and squeeze carry
// on through such a canvas: a group of alpha 0.5 above it and another below give 0.25.
void UiTree::Narrow(Context& context, const Scope& scope) {
    const Node& node = *scope.node;
    if (scope.canvas && scope.canvas->SortsItself()) {
        context.canvas = scope.canvas;
        context.camera = scope.canvas->ViewCamera().Get();
        context.clip.reset();
    }
    // A scope without a raycaster keeps the inherited one, whereas a disabled one sets null and
    // takes the subtree out of ray casts, down to the next enabled one.
    if (scope.raycaster) context.raycaster = scope.raycaster->Enabled() ? scope.raycaster.Get() : nullptr;
    if (scope.group) {
        context.opacity *= Clamp01(scope.group->alpha);
        context.blocksRaycasts &= scope.group->blocksRaycasts;
    }
    if (scope.masks) {
        // These are the upright bounds, so a rotated mask clips to the box around it.
        const Rect own = ScreenProjection(node, context.camera).Bounds(node.LocalRect());
        context.clip = context.clip ? context.clip->Intersection(own) : own;
    }
    if (scope.control) {
        context.tint = context.tint * scope.control->ShownTint();
        if (const float scale = scope.control->ShownScale(); scale != 1) {
            const Vec3 centre = node.TransformPoint(Vec3(node.LocalRect().Center(), 0));
            // The inner scaling stands on the right and so acts first, about a centre that no
            // outer squeeze has moved yet.
            context.squeeze = context.squeeze.value_or(Mat4(1)) * ScalingAbout(centre, scale);
        }
    }
}

void UiTree::Draw(const Canvas& canvas, Painter& painter) {
    ResolveContexts();
    for (const Entry& entry : entries_) {
        const Context& context = contexts_[entry.scope];
        // Entries below a nested canvas that sorts itself carry that canvas, so they wait for its
        // own `Draw` call.
        if (context.canvas == &canvas && context.opacity > 0) Paint(entry, context, painter);
    }
}

void UiTree::Paint(const Entry& entry, const Context& context, Painter& painter) {
    painter.clip = context.clip;
    painter.opacity = context.opacity;
    painter.effect = entry.effect;
    // A renderer draws itself from here on, so neither tint nor squeeze reaches it.
    if (entry.renderer) return entry.renderer->Draw(painter);

    Graphic& graphic = *entry.graphic;
    if (!(graphic.color.a > 0)) return;
    const Mat4& pose = graphic.GetNode().LocalToWorld();
    painter.SetTransform(context.squeeze ? *context.squeeze * pose : pose);
    painter.material = entry.shine ? entry.shine->Over(graphic.material.get()) : graphic.material.get();
    graphic.Paint(painter, graphic.color * context.tint);
}

Graphic* UiTree::Raycast(Vec2 screenPoint) {
    ResolveContexts();
    const GraphicRaycaster* modal = GraphicRaycaster::Modal();
    Graphic* front = nullptr;
    Canvas::Rank frontRank;
    for (const Entry& entry : entries_) {
        const Context& context = contexts_[entry.scope];
        if (!entry.graphic || !context.raycaster || !context.blocksRaycasts) continue;
        if (modal && !entry.graphic->GetNode().IsWithin(modal->GetNode())) continue;
        if (!Catches(*entry.graphic, context, screenPoint)) continue;

        const Canvas::Rank rank = context.canvas->GetRank();
        // An equal rank replaces the front, so within one canvas the graphic drawn last wins.
        // `frontRank` means nothing until `front` is set, hence the first test.
        if (front && rank < frontRank) continue;
        front = entry.graphic;
        frontRank = rank;
    }
    return front;
}

// The context handed to `visit` is good only during that call, as the next `Draw`, `Raycast` or
// `ForEachGraphic` refills `contexts_`.
void UiTree::ForEachGraphic(const std::function<void(Graphic&, const Context&)>& visit) {
    ResolveContexts();
    for (const Entry& entry : entries_) {
        if (entry.graphic) visit(*entry.graphic, contexts_[entry.scope]);
    }
}

}  // namespace Engine
