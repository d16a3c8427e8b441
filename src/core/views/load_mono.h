#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// A plain component that can fill its own references while a scene is being edited.
class LoadMono : public Component {
public:
    /// Names the node after the class. An override calls this first.
    virtual void Load();

    ENGINE_TYPE(LoadMono, Component, ())
};

}  // namespace Orvik
