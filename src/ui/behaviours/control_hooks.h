#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// Makes the button on its node load a scene in place of the current ones.
class LoadScene : public Component {
public:
    std::string sceneName;

protected:
    void OnFirstRun() override;

    ENGINE_TYPE(LoadScene, Component, (sceneName))
};

/// Lets only letters, digits and spaces into the input field on its node.
class ValidDateInput : public Component {
protected:
    void OnFirstRun() override;

    ENGINE_TYPE(ValidDateInput, Component, ())
};

}  // namespace Orvik
