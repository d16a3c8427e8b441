#pragma once

#include "core/views/base_framework_view.h"

namespace Orvik {

/// Grants the starting products, once in an installation.
class InitProduct : public BaseFrameworkView {
public:
    std::vector<Product> products;
    /// The preference that marks the grant as made.
    std::string key = "init_product";
    /// Marks the grant as made without giving anything.
    bool notOnProduction = false;
    bool disable = false;

protected:
    void OnKernelLoaded() override;

    ENGINE_TYPE(InitProduct, BaseFrameworkView, (products, key, notOnProduction, disable))
};

}  // namespace Orvik
