#pragma once

#include "binding/actions/base_action_script.h"
#include "engine/ui/pointer_events.h"

namespace Orvik {

/// Tells a tap from a horizontal swipe. A drag gives one swipe at most, and no tap.
class SwiftButton : public BaseFrameworkView,
                    public IPointerDownHandler,
                    public IPointerClickHandler,
                    public IBeginDragHandler,
                    public IDragHandler,
                    public IEndDragHandler {
public:
    ActionScripts onClick;
    ActionScripts onSwiftRight;
    ActionScripts onSwiftLeft;
    SceneEvent onClick2;
    SceneEvent onSwiftRight2;
    SceneEvent onSwiftLeft2;
    /// The finger pulls the content along, so a drag to the left goes right.
    bool natural = true;
    Action ActionOnClick;
    Action ActionOnSwiftLeft;
    Action ActionOnSwiftRight;
    /// In screen pixels. A swipe is longer.
    float snapChangeDistance = 50;

    void OnPointerDown(const PointerEvent& /*event*/) override { click_ = true; }
    void OnPointerClick(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override { OnDrag(event); }

    /// Swipes if the finger has gone that far to the right, and says whether it did.
    bool Check(float offset);
    void Left();
    void Right();

private:
    Vec2 mouseDownPos_{0};
    bool click_ = false;
    bool beginDrag_ = false;

    ENGINE_TYPE(SwiftButton, BaseFrameworkView,
                (onClick, onSwiftRight, onSwiftLeft, onClick2, onSwiftRight2, onSwiftLeft2, natural,
                 snapChangeDistance))
};

}  // namespace Orvik
