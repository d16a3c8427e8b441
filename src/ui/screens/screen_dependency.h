#pragma once

#include "core/views/base_framework_view.h"

namespace Orvik {

/// A pluggable part of a screen.
class BaseScreenDependency : public BaseFrameworkView {
public:
    virtual void OnShow() = 0;
    virtual void OnHide() {}

    ENGINE_TYPE(BaseScreenDependency, BaseFrameworkView, ())
};

/// The first of the parts that is a `T`; null when none is.
template <class T, class Dependency>
Ref<T> FirstDependency(const std::vector<Ref<Dependency>>& dependencies) {
    for (const Ref<Dependency>& dependency : dependencies) {
        if (Ref<T> match = dependency.template As<T>()) return match;
    }
    return nullptr;
}

}  // namespace Orvik
