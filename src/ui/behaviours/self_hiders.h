#pragma once

#include "core/views/base_framework_view.h"

namespace Orvik {

/// Hides its node when it first runs, by when everything on it has been created.
class DeactiveOnEnable : public Component {
protected:
    void OnFirstRun() override { GetNode().SetActive(false); }

    ENGINE_TYPE(DeactiveOnEnable, Component, ())
};

/// A remote kill switch: hides its node if the key turns out true within the first fifty seconds.
class RemoteConfigDisableOnDevice : public BaseFrameworkView {
public:
    std::string key;

protected:
    void OnKernelLoaded() override;

private:
    void Check();

    ENGINE_TYPE(RemoteConfigDisableOnDevice, BaseFrameworkView, (key))
};

}  // namespace Orvik
