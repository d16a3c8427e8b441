#pragma once

namespace Orvik {

/// A member of a carousel that can have nothing to show.
class IDisplayable {
public:
    virtual bool IsDisplayable() const = 0;

protected:
    ~IDisplayable() = default;
};

}  // namespace Orvik
