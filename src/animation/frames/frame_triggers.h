#pragma once

#include "binding/core/toggle_script.h"
#include "core/views/base_view.h"

namespace Orvik {

class RxFrameAnimationScript;

/// Plays one clip for true and another for false.
class RxHandClickToggle : public ToggleScript {
public:
    ENGINE_NESTED_ENUM(FramePlayType, PingPongOnce, Once, OnceReverse, Idle, PingOnce);

    struct ClickData {
        FramePlayType type = FramePlayType::PingPongOnce;
        int index = 0;

        ENGINE_RECORD(ClickData, (type, index))
    };

    Ref<RxFrameAnimationScript> frameAnimationScript;
    ClickData whenClick;
    ClickData whenIdle;

    void LoadComponent() override;

protected:
    void Trigger(bool value) override;

    ENGINE_TYPE(RxHandClickToggle, ToggleScript, (frameAnimationScript, whenClick, whenIdle))
};

/// Something that is started with true or false, along with its `others`. An override calls the base first.
class BaseBooleanActionScript : public BaseView {
public:
    std::vector<Ref<BaseBooleanActionScript>> others;

    virtual void StartAction(bool value);
    virtual void Prepare() = 0;

private:
    int depth_ = 0;

    ENGINE_TYPE(BaseBooleanActionScript, BaseView, (others))
};

/// Plays the first clip: forwards for true, and backwards for false.
class ActionScriptToggleRxFrame : public BaseBooleanActionScript {
public:
    Ref<RxFrameAnimationScript> animData;

    void StartAction(bool value) override;
    void Prepare() override {}

    ENGINE_TYPE(ActionScriptToggleRxFrame, BaseBooleanActionScript, (animData))
};

}  // namespace Orvik
