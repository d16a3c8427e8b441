/*
 * Sums, joins and draws from a wrapped int array, and reads the table that goes on past its end.
 * `AmountToLevel` adds up items through `operator[]`, so levels beyond the stored values are
 * counted too.
 */
#include "foundation/records/array_records.h"

#include <fmt/ranges.h>

#include "foundation/collections/list_helpers.h"
#include "foundation/collections/weighted_picks.h"

namespace Orvik {

ENGINE_REGISTER(ArrayInt, ArrayBool, IntArrayInfinitive);

int ArrayInt::Sum() const { return MyArrayExtensions::Sum(values); }

int ArrayInt::GetRandom() const {
    if (values.size() == 1) return 0;
    return DrawWeightedIndex(std::vector<float>(values.begin(), values.end()));
}

std::string ArrayInt::toString() const { return fmt::to_string(fmt::join(values, "-")); }

int IntArrayInfinitive::operator[](int index) const {
    const int length = Count(values);
    if (index < length) return values.at(index);
    // Going past the end needs at least two values, else `at` throws. With 10, 20, 30, index 3
    // gives 30 + 0 * 10 = 30 and index 4 gives 40.
    const int last = values.at(length - 1);
    return last + (index - length) * (last - values.at(length - 2));
}

int IntArrayInfinitive::AmountToLevel(int level) const {
    int amount = 0;
    for (int i = 0; i < level; ++i) amount += (*this)[i];
    return amount;
}

}  // namespace Orvik
