#pragma once

#include "economy/products/product.h"
#include "foundation/collections/sequence.h"
#include "foundation/prelude.h"

namespace Orvik {

namespace OrvikExtensions {

/// Adds each of `otherList` to the entries of the same kind and index, or appends it when there is none.
void Merge(std::vector<Product>& list, const std::vector<Product>& otherList);

}  // namespace OrvikExtensions

/// The text of a product list is one run of integers with commas between, five for each product: kind, amount, index
/// and the two parameters.
namespace OrvikSerializationExtensions2 {

std::string ListProductToString(const std::vector<Product>& list);
/// Ignores numbers after the last whole product. Reading it raises `DataError` when a piece is not an integer.
Sequence<Product> ListProductFromString(std::string str);

}  // namespace OrvikSerializationExtensions2

}  // namespace Orvik
