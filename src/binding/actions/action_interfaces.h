/*
 * Small interfaces that let callers start an action, pass it integers or an index, or ask it for a
 * delay without knowing its class.
 */
#pragma once

#include <vector>

namespace Orvik {

class IActionScript {
public:
    virtual ~IActionScript() = default;
    virtual void StartAction() = 0;
};

class ISetArrayInt {
public:
    virtual ~ISetArrayInt() = default;
    virtual void SetArrayInt(const std::vector<int>& values) = 0;
};

class ISetIndex {
public:
    virtual ~ISetIndex() = default;
    virtual void SetIndex(int index) = 0;
};

class IDelayScript {
public:
    virtual ~IDelayScript() = default;
    /// In seconds.
    virtual float GetDelay(int i) const = 0;
};

}  // namespace Orvik
