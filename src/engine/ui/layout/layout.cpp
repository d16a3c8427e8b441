/*
 * Refreshes the layout controllers in passes until none of them changes anything. `Refresh`
 * rewires a controller if the hierarchy has moved on, digests its inputs and arranges only when
 * the digest differs from the last. The sizes come from `LayoutItem`, which combines a node's
 * measurable content with the overrides of its `LayoutElement`.
 */
#include "engine/ui/layout/layout.h"

#include "engine/object/roster.h"
#include "engine/ui/canvas.h"

namespace Engine {

ENGINE_REGISTER(LayoutElement, LayoutController);

namespace {

/// Layouts that feed each other settle in a pass for each level. Those that never agree are left for the next frame.
constexpr int kMaxPasses = 16;

Roster<LayoutController>& Controllers() { return PerRun<Roster<LayoutController>>(); }

}  // namespace

LayoutItem::LayoutItem(Node& node) : node_(&node) {
    for (const auto& component : node.Components()) {
        if (!component->Enabled()) continue;
        if (auto* element = dynamic_cast<LayoutElement*>(component.get())) element_ = element;
        // A group has the say over the picture that is its background.
        auto* content = dynamic_cast<IMeasurable*>(component.get());
        // Later content replaces earlier content until a layout controller is found, which then
        // stays.
        if (content && !dynamic_cast<LayoutController*>(content_)) content_ = content;
    }
}

Extent LayoutItem::Measure(int axis) const {
    Extent extent = content_ ? content_->Measure(axis) : Extent();
    if (element_) {
        if (element_->minSize[axis] >= 0) extent.min = element_->minSize[axis];
        if (element_->preferredSize[axis] >= 0) extent.preferred = element_->preferredSize[axis];
        if (element_->flexibleSize[axis] >= 0) extent.flexible = element_->flexibleSize[axis];
    }
    // Holds after overrides too: a minimum of 50 with a preferred 30 gives a preferred 50.
    extent.preferred = std::max(extent.preferred, extent.min);
    return extent;
}

bool LayoutController::Refresh() {
    RewireIfStale();
    Fingerprint inputs;
    Observe(inputs);
    // The digest stored is the one from before `Arrange`. If arranging alters an observed value,
    // the next pass sees a difference and checks again.
    if (std::exchange(arrangedFor_, inputs) == inputs) return false;
    Arrange();
    return true;
}

void LayoutController::OnEnable() {
    // Forgets the last digest, so that a controller arranges anew after being enabled, even if its
    // inputs are as before.
    arrangedFor_ = {};
    Controllers().Add(*this);
}

void LayoutController::OnDisable() { Controllers().Remove(*this); }

void LayoutController::RewireIfStale() {
    const std::uint64_t revision = HierarchyRevision();
    if (std::exchange(wiredAt_, revision) != revision) Rewire();
}

void Ui::UpdateLayout() {
    Canvas::FitAll();
    bool changed = true;
    // The last pass only confirms: one controller that arranges once still takes two.
    for (int pass = 0; changed && pass < kMaxPasses; ++pass) {
        changed = false;
        Controllers().ForEach([&](LayoutController& controller) { changed |= controller.Refresh(); });
    }
}

void Ui::ForceLayout(const Node& node) {
    const auto controllers = node.GetComponentsInChildren<LayoutController>(Inactive::Include);
    bool changed = true;
    for (int pass = 0; changed && pass < kMaxPasses; ++pass) {
        changed = false;
        // The lookup includes inactive nodes, so disabled controllers are skipped here. `|=` does
        // not short-circuit, so an earlier change does not keep later controllers from refreshing.
        for (const auto& controller : controllers) changed |= controller->Enabled() && controller->Refresh();
    }
}

}  // namespace Engine
