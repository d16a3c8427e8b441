#pragma once

#include "foundation/prelude.h"

namespace Orvik {

class ToggleScript;

/// Shows a node for one value, or for a set of values.
struct IndexActive {
    int value = 0;
    bool reverse = false;
    /// `value` is a mask with a bit for each value that matches.
    bool bit = false;
    Ref<Node> target;

    virtual ~IndexActive() = default;
    virtual void OnChanged(int val) const;

    ENGINE_RECORD(IndexActive, (value, reverse, bit, target))

protected:
    bool IsOnFor(int val) const;
};

/// Either of its targets may be left out.
struct IndexActiveToggle : IndexActive {
    Ref<ToggleScript> toggleScript;

    void OnChanged(int val) const override;

    ENGINE_TYPE(IndexActiveToggle, IndexActive, (toggleScript))
};

}  // namespace Orvik
