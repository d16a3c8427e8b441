/*
 * Three independent helpers for scroll views. One switches a pair of toggles as the position
 * crosses two thresholds, one shares drags between a nested view and the view around it, and one
 * moves the content to a numbered child. The nested view chooses who gets a drag when it begins
 * and keeps to that choice until it ends.
 */
#include "ui/lists/scroll_aids.h"

#include "engine/ui/layout/layout.h"

namespace Orvik {

ENGINE_REGISTER(ScrollNavigatorActive, CustomScrollRect_NestedChild, ScrollFocusScript);

void ScrollNavigatorActive::OnFirstRun() {
    if (!scrollView) scrollView = GetComponent<ScrollView>();
    if (!IsPresent(scrollView)) return;
    scrollView->ValueChanged.Subscribe([this](Vec2 position) { Show(position); }).AddTo(*this);
}

void ScrollNavigatorActive::Show(Vec2 position) const {
    // On a horizontal view with thresholds 0.1 and 0.9, both toggles are on at 0.5 and only
    // `after` at 0.05. The vertical comparisons cross over, so there `afterValue` has to be the
    // lower one for both to be on midway.
    if (scrollView->horizontal) {
        if (before) before->OnChanged(position.x > beforeValue);
        if (after) after->OnChanged(position.x < afterValue);
    } else {
        if (after) after->OnChanged(position.y < beforeValue);
        if (before) before->OnChanged(position.y > afterValue);
    }
}

void CustomScrollRect_NestedChild::OnCreate() {
    // The search starts at the parent node, so that it cannot find this view itself.
    if (const Ref<Node> parent = GetNode().Parent()) parentScroll_ = parent->GetComponentInParent<ScrollView>();
}

bool CustomScrollRect_NestedChild::IsParentDrag(Vec2 delta) const {
    if (!parentScroll_) return false;
    // An outer view that scrolls both ways, or neither, takes every drag. Otherwise the larger
    // component decides, and an exact diagonal stays with this view.
    if (parentScroll_->horizontal == parentScroll_->vertical) return true;
    const Vec2 reach = glm::abs(delta);
    return parentScroll_->horizontal ? reach.x > reach.y : reach.x < reach.y;
}

void CustomScrollRect_NestedChild::OnPotentialDrag(const PointerEvent& event) {
    ScrollView::OnPotentialDrag(event);
    // The direction is not known yet, so both views prepare for the drag.
    if (parentScroll_) parentScroll_->OnPotentialDrag(event);
}

void CustomScrollRect_NestedChild::OnBeginDrag(const PointerEvent& event) {
    draggingParent_ = IsParentDrag(event.delta);
    if (draggingParent_) return parentScroll_->OnBeginDrag(event);
    ScrollView::OnBeginDrag(event);
}

void CustomScrollRect_NestedChild::OnDrag(const PointerEvent& event) {
    // The outer view is tested again, because it may have gone since the drag began.
    if (draggingParent_ && parentScroll_) return parentScroll_->OnDrag(event);
    ScrollView::OnDrag(event);
}

void CustomScrollRect_NestedChild::OnEndDrag(const PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    // The exchange runs before the null test, so the choice is reset even if the outer view has
    // gone.
    if (std::exchange(draggingParent_, false) && parentScroll_) parentScroll_->OnEndDrag(event);
}

void ScrollFocusScript::OnValueChanged(int computedValue) {
    IndexBindingScript::OnValueChanged(computedValue);
    if (!IsPresent(content)) return;

    std::vector<Ref<Node>> children = content->Children();
    // Children that the layout ignores are not counted: if the second of three is ignored, number
    // 1 means the third.
    std::erase_if(children, [](const Ref<Node>& child) { return LayoutItem(*child).IsIgnored(); });
    if (!HasIndex(children, computedValue)) return;
    // The layout has to be current before the child's position and the content's size are read.
    Ui::ForceLayout(*content);
    Focus(children[computedValue]->AnchoredPosition());
}

void ScrollFocusScript::Focus(Vec2 position) const {
    const float x = content->AnchoredPosition().x;
    // With offset 0, a child at -300 and a content size of 1000, y is -700. A limit of -500 then
    // gives -500 from the top down and -700 from the bottom up.
    const float y = offset - (position.y + content->SizeDelta().y);
    switch (scrollAlign) {
        case ScrollAlign::TopDown: return content->SetAnchoredPosition({x, std::max(y, minMax)});
        case ScrollAlign::BottomUp: return content->SetAnchoredPosition({x, std::min(y, minMax)});
        case ScrollAlign::LeftRight: return;
    }
    throw std::out_of_range("scrollAlign");
}

}  // namespace Orvik
