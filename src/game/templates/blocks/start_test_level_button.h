#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// Makes the button on its node start one map of a file, in a game whose levels are `MapListPoint`s.
class StartTestLevelButton : public Component {
public:
    int level = 0;
    /// The name of an asset file that holds a `MapListPointCollection`.
    std::string source;

protected:
    void OnFirstRun() override;

private:
    void StartMap() const;

    ENGINE_TYPE(StartTestLevelButton, Component, (level, source))
};

}  // namespace Orvik
