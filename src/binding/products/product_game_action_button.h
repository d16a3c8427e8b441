#pragma once

#include "binding/buttons/base_button.h"

namespace Orvik {

/// Asks the game to carry out its product as an action.
class ProductGameActionButton : public BaseButton {
public:
    Product product{Quantity::GameAction, 1};

    void Handler() override;

    ENGINE_TYPE(ProductGameActionButton, BaseButton, (product))
};

}  // namespace Orvik
