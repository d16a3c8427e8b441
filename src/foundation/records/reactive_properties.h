/*
 * Names reactive holders for a type, a cell, a product and an int array. The type is a pointer
 * that may be null; the others wrap an optional to allow for no value.
 */
#pragma once

#include "economy/products/product.h"
#include "foundation/grid/point.h"
#include "foundation/records/array_records.h"

namespace Orvik {

using TypeReactiveProperty = Reactive<const TypeInfo*>;
using PointReactiveProperty = Reactive<std::optional<Point>>;
using ProductReactiveProperty = Reactive<std::optional<Product>>;

// A class rather than an alias because it adds a text form, in which an empty array gives "" and
// no array gives "null".
class ArrayIntReactiveProperty : public Reactive<std::optional<ArrayInt>> {
public:
    using Reactive::Reactive;

    /// "1-2-3", or "null" when it holds nothing.
    std::string GetString() const { return Value() ? Value()->toString() : "null"; }
};

}  // namespace Orvik
