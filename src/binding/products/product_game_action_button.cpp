/*
 * Converts the configured product to a ProductAction and publishes it, leaving the work to the
 * event's subscribers.
 */
#include "binding/products/product_game_action_button.h"

#include "core/events/subject_controller.h"

namespace Orvik {

ENGINE_REGISTER(ProductGameActionButton);

void ProductGameActionButton::Handler() {
    SubjectController::ProductGameActionEvent().Publish(ProductAction::FromProduct(product));
}

}  // namespace Orvik
