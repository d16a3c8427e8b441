/*
 * Declares the kinds of product apart from the store's interface.
 */
#pragma once

#include "engine/reflect/describe.h"

namespace Engine {

ENGINE_ENUM(StoreProductType, Consumable, NonConsumable, Subscription);

}  // namespace Engine
