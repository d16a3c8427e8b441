#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// A prompt that the loading screen runs before it lets the game start.
class AskScriptBase : public Component {
public:
    virtual void Ask() { StartRoutine(IeAsk()); }
    virtual Routine IeAsk() = 0;
    /// The prompt has ended.
    virtual bool Ready() const = 0;

    ENGINE_TYPE(AskScriptBase, Component, ())
};

}  // namespace Orvik
