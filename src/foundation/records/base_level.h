#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// What the framework knows of a game's level definition.
class BaseLevel : public Reflected {
public:
    int id = 0;

    virtual std::unique_ptr<BaseLevel> Clone() const = 0;
    /// True when the level cannot be played.
    virtual bool IsNotValid() const = 0;
    /// A game may print its level here.
    virtual void Log() const {}

    ENGINE_TYPE(BaseLevel, Reflected, (id))
};

}  // namespace Orvik
