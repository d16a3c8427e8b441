/*
 * Builds lists, product records and combined conditions out of the single values that subclasses
 * supply.
 */
#include "binding/values/value_retrievers.h"

namespace Orvik {

ENGINE_REGISTER(IntValueRetrieverBase, IntValueRetrieverOrDefault, BooleanValueRetrieverBase, ProductValueRetrieverBase,
                ParameterScriptFloatBase);

std::vector<int> IntValueRetrieverBase::Values() const {
    std::vector<int> values;
    // A negative length would become a huge unsigned size, so it counts as zero.
    values.reserve(static_cast<std::size_t>(std::max(Length(), 0)));
    for (int i = 0; i < Length(); ++i) values.push_back(Item(i));
    return values;
}

Product IntValueRetrieverBase::Product() const {
    Orvik::Product product;
    product.quantity = static_cast<Quantity>(Item(0));
    product.index = Item(1);
    product.amount = Item(2);
    product.parameter = Item(3);
    product.parameter2 = Item(4);
    return product;
}

bool BooleanValueRetrieverBase::Valid() const {
    const auto holds = [](const Ref<BooleanValueRetrieverBase>& other) { return !other || other->Value(); };
    // Asks the others for `Value`, not `Valid`, so their own levels and lists play no part. Empty
    // references pass.
    return Value() && std::ranges::all_of(others, holds) && LevelInt() >= levelValid;
}

}  // namespace Orvik
