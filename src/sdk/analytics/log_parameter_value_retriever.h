#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// Tells analytics which level and play mode are current.
class ILogParameterValueRetriever {
public:
    virtual ~ILogParameterValueRetriever() = default;

    virtual int Level() const = 0;
    virtual std::string Mode() const = 0;
};

/// The level and mode of the latest level start, kept in the preferences.
struct StoredLevelAndMode {
    static int UserPropertyLevel();
    static void SetUserPropertyLevel(int level);
    static std::string UserPropertyMode();
    static void SetUserPropertyMode(const std::string& mode);
};

/// Stands in for a game that supplies no level and mode of its own.
class DummyLogParameterValueRetriever : public ILogParameterValueRetriever, public StoredLevelAndMode {
public:
    int Level() const override { return UserPropertyLevel(); }
    std::string Mode() const override { return UserPropertyMode(); }
};

}  // namespace Orvik
