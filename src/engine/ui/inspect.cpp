/*
 * Finds what can be pressed and read on screen by walking the graphics of the UI tree.
 * `Pressables` first gathers the graphics that lead to a click target, with their visible parts,
 * and then probes points in each part until a raycast leads back to that target. `VisibleTexts`
 * uses the same clipping, but does not test whether something else covers a label.
 */
#include "engine/ui/inspect.h"

#include "engine/device/screen.h"
#include "engine/text/utf8.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/pointer_dispatcher.h"
#include "engine/ui/rect_utility.h"
#include "engine/ui/ui_tree.h"

namespace Engine::Ui {
namespace {

/// Where a partly covered graphic is tried, as fractions of each axis: the middle first.
constexpr std::array kProbes = {0.5f, 0.3f, 0.7f, 0.12f, 0.88f, 0.03f, 0.97f};
constexpr float kLeastVisibleAlpha = 0.01f;

/// The part of a local rectangle that neither a mask nor the edge of the screen cuts off; none when that is empty.
std::optional<Rect> ShownPart(const Node& node, const Rect& local, const UiTree::Context& context) {
    Rect part = ScreenProjection(node, context.camera).Bounds(local).Intersection({Vec2(0), Vec2(Screen::Size())});
    if (context.clip) part = part.Intersection(*context.clip);
    return part.size.x > 0 && part.size.y > 0 ? std::optional(part) : std::nullopt;
}

Node* ClickTarget(Node* hit) {
    Node* target = NearestListener<IPointerClickHandler>(hit);
    // A control that is not interactable ends the search with null. The lookup does not go on to a
    // clickable parent, so a disabled button on a clickable panel presses nothing.
    const Ref<Selectable> control = target ? target->GetComponent<Selectable>() : nullptr;
    return control && !control->IsInteractable() ? nullptr : target;
}

std::optional<Vec2> PointThatPresses(const Node& target, const Rect& area) {
    // Tries up to 49 points, the whole middle row before any other.
    for (const float y : kProbes) {
        for (const float x : kProbes) {
            Vec2 point = glm::floor(area.min + area.size * Vec2(x, y));
            // Flooring can move a point out of a very thin area, and another node may cover it;
            // the raycast must lead back to this very target for the point to count.
            if (PressableAt(point).Get() == &target) return point;
        }
    }
    return std::nullopt;
}

}  // namespace

Ref<Node> PressableAt(Vec2 screenPoint) {
    return EventSystem::IsOn() ? ClickTarget(EventSystem::Raycast(screenPoint).Get()) : nullptr;
}

std::vector<Pressable> Pressables() {
    std::vector<std::pair<const Node*, Rect>> candidates;
    UiTree::Current().ForEachGraphic([&](Graphic& graphic, const UiTree::Context& context) {
        if (!graphic.raycastTarget || !context.raycaster || !context.blocksRaycasts) return;
        Node& node = graphic.GetNode();
        const Node* target = ClickTarget(&node);
        if (!target) return;
        if (const auto area = ShownPart(node, node.LocalRect(), context)) candidates.emplace_back(target, *area);
    });

    std::vector<Pressable> pressables;
    std::vector<const Node*> found;
    for (const auto& [target, area] : candidates) {
        // Several graphics, such as a button's background and its icon, can share one target. Only
        // targets with a working point are recorded, so a later graphic still gets its chance when
        // an earlier one is covered.
        if (std::ranges::count(found, target) > 0) continue;
        const std::optional<Vec2> point = PointThatPresses(*target, area);
        if (!point) continue;
        found.push_back(target);
        pressables.push_back({target->name, *point});
    }
    return pressables;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    UiTree::Current().ForEachGraphic([&](Graphic& graphic, const UiTree::Context& context) {
        auto* label = dynamic_cast<Label*>(&graphic);
        // Label and inherited opacity multiply: 0.5 times 0.01 is 0.005, which counts as
        // invisible.
        if (!label || label->text.empty() || label->color.a * context.opacity < kLeastVisibleAlpha) return;

        const TextLayout& layout = label->Layout();
        const Rect box = label->GetNode().LocalRect();
        // Text may overflow its node, so the tested box grows about its centre: a 100 by 20 node
        // with 140 by 18 text is tested as 140 by 20.
        const Vec2 size = glm::max(box.size, layout.Size());
        if (!ShownPart(label->GetNode(), {box.Center() - size / 2.0f, size}, context)) return;

        std::string& text = texts.emplace_back();
        for (const TextLayout::Glyph& glyph : layout.Glyphs()) text += Utf8::Encode({&glyph.character, 1});
    });
    return texts;
}

}  // namespace Engine::Ui
