/*
 * Registers the descriptor type with the engine, and does nothing else.
 */
#include "sdk/store/store_product_descriptor.h"

namespace Orvik {

ENGINE_REGISTER(StoreProductDescriptor);

}  // namespace Orvik
