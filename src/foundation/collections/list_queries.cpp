/*
 * Answers lookups by scanning plain lists and pair tables from the front, so the order of the
 * entries decides which match wins. `IsListContains` tries the listed values first and uses
 * `GetRepeatValue` only to extend the list past its end.
 */
#include "foundation/collections/list_queries.h"

namespace Orvik::OrvikExtensions {

namespace {

template <class T>
int PositionOf(const std::vector<T>& list, const T& value) {
    const auto found = std::ranges::find(list, value);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace

bool IsListContains(const std::vector<int>& listValue, int compareValue, bool loopLastValue) {
    if (PositionOf(listValue, compareValue) >= 0) return true;
    if (!loopLastValue || listValue.empty()) return false;

    const int last = listValue.back();
    const int step = GetRepeatValue(listValue);
    // After 5, 10, 20 the step is 10: 40 lies 20 past the end and matches, 35 does not. A step of
    // 0 adds no new values.
    return last < compareValue && step != 0 && SafeModulo(compareValue - last, step) == 0;
}

int GetRepeatValue(const std::vector<int>& arr) {
    if (arr.empty()) return 0;
    return arr.size() == 1 ? arr.back() : arr.back() - arr[arr.size() - 2];
}

int GetRemapValue(const std::vector<Vec2Int>& remaps, int a, int b) { return PositionOf(remaps, Vec2Int(a, b)); }

int GetRemapValue(const std::vector<IntInt>& remaps, int a, int b) { return PositionOf(remaps, IntInt(a, b)); }

int GetExchangeValue(const std::vector<Vec2Int>& exchangePositions, int index, bool twoWays) {
    std::optional<int> backwards;
    for (const Vec2Int& pair : exchangePositions) {
        if (pair.x == index) return pair.y;
        // For index 2 in (1, 2), (2, 3), `twoWays` returns 1 at once. Otherwise 1 is only
        // remembered, and the second pair returns 3.
        if (pair.y != index || backwards) continue;
        if (twoWays) return pair.x;
        backwards = pair.x;
    }
    return backwards.value_or(index);
}

int GetSumUpValue(const std::vector<Vec2Int>& sumUpValues, int index) {
    int sum = 0;
    for (const Vec2Int& pair : sumUpValues) {
        // The scan ends at the first larger x, so the pairs must be sorted by x for all that
        // qualify to count.
        if (pair.x > index) break;
        sum += pair.y;
    }
    return sum;
}

}  // namespace Orvik::OrvikExtensions
