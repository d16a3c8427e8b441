#pragma once

#include "binding/core/index_binding_script.h"
#include "binding/core/toggle_script.h"
#include "engine/ui/controls/scroll_view.h"

namespace Orvik {

/// Says whether there is more before and after what a scroll view shows.
class ScrollNavigatorActive : public Component {
public:
    /// The one on this node when null.
    Ref<ScrollView> scrollView;
    Ref<ToggleScript> before;
    Ref<ToggleScript> after;
    /// Normalised positions. A vertical view compares `after` with the first and `before` with the second.
    float beforeValue = 0;
    float afterValue = 0;

protected:
    void OnFirstRun() override;

private:
    void Show(Vec2 position) const;

    ENGINE_TYPE(ScrollNavigatorActive, Component, (scrollView, before, after, beforeValue, afterValue))
};

/// A scroll view inside another, to which it passes the drags that run the outer one's way.
class CustomScrollRect_NestedChild : public ScrollView {
public:
    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override;

private:
    bool IsParentDrag(Vec2 delta) const;

    Ref<ScrollView> parentScroll_;
    bool draggingParent_ = false;

    ENGINE_TYPE(CustomScrollRect_NestedChild, ScrollView, ())
};

ENGINE_ENUM(ScrollAlign, TopDown, BottomUp, LeftRight);

/// Scrolls to the child whose number it is pushed. `LeftRight` does nothing.
class ScrollFocusScript : public IndexBindingScript {
public:
    Ref<Node> content;
    ScrollAlign scrollAlign = ScrollAlign::TopDown;
    float offset = 0;
    /// The least y of the content from the top down, and its greatest from the bottom up.
    float minMax = 0;

    void OnValueChanged(int computedValue) override;
    void Focus(Vec2 position) const;

    ENGINE_TYPE(ScrollFocusScript, IndexBindingScript, (content, scrollAlign, offset, minMax))
};

}  // namespace Orvik
