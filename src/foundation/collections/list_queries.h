#pragma once

#include "foundation/prelude.h"
#include "foundation/records/int_records.h"

/// Questions about lists, ranges and tables of integer pairs.
namespace Orvik::OrvikExtensions {

/// Whether `value` is a position in the list.
template <class T>
bool InRange(const std::vector<T>& arr, int value) {
    return HasIndex(arr, value);
}

/// Both ends included.
inline bool InRange(Vec2Int range, int value) { return range.x <= value && value <= range.y; }
inline bool InRange(int value, Vec2Int range) { return InRange(range, value); }

/// The element `adjust` places after the middle one.
template <class T>
T TakeCenter(const std::vector<T>& arr, int adjust = 0) {
    return arr.at(Count(arr) / 2 + adjust);
}

/// Logs an error for each `Ref` or pointer in the list that is null, naming `focus` as the place to look.
template <class Pointer>
bool AnyNull(const std::vector<Pointer>& list, std::string_view listName, const Component* focus = nullptr) {
    using Element = std::remove_cvref_t<decltype(*list[0])>;
    bool found = false;
    for (int i = 0; i < Count(list); ++i) {
        if (list[i]) continue;
        found = true;
        Log::Error(fmt::format("{} at position {} in list {} is NULL{}", Engine::Detail::QualifiedName<Element>(), i,
                               listName, focus ? " (" + focus->Describe() + ")" : ""));
    }
    return found;
}

/// With `loopLastValue` the list goes on for ever by its last step: 5, 10, 20 also holds 30, 40 ...
bool IsListContains(const std::vector<int>& listValue, int compareValue, bool loopLastValue);
/// The last step of the list, which starts from 0.
int GetRepeatValue(const std::vector<int>& arr);

/// The position of the first pair (a, b), or -1.
int GetRemapValue(const std::vector<Vec2Int>& remaps, int a, int b);
int GetRemapValue(const std::vector<IntInt>& remaps, int a, int b);

/// The partner of `index` in the first pair that holds it, else `index`. Without `twoWays`, any pair that begins with
/// it comes before those that end with it.
int GetExchangeValue(const std::vector<Vec2Int>& exchangePositions, int index, bool twoWays);

/// The sum of y over the leading pairs whose x is at most `index`.
int GetSumUpValue(const std::vector<Vec2Int>& sumUpValues, int index);

}  // namespace Orvik::OrvikExtensions
