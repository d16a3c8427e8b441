/*
 * Counts, tests, fills, extends, prints and randomly draws from ranges. `ArrayAdd` and
 * `ArrayAddDistinct` work on their own copy of the list, while `Populate` and `TakeOutOne` change
 * the caller's. `IeArrayAdd` and the `TakeRandom` that takes an amount return lazy sequences that
 * keep a reference to the list, so it must outlive them. That `TakeRandom` draws through
 * `TakeOutOne` on a private copy, which keeps the positions different and the caller's list
 * untouched.
 */
#pragma once

#include <numeric>

#include "foundation/collections/sequence.h"

/// Helpers for lists. Those that take any range also take a `Grid` or a `Sequence`.
namespace Orvik::MyArrayExtensions {

int MyCount(const std::ranges::range auto& arrs, auto predicate) {
    return static_cast<int>(std::ranges::count_if(arrs, predicate));
}

/// `predicate` is asked only about the elements that pass `where`.
template <std::ranges::range Range, std::predicate<std::ranges::range_value_t<Range>> Predicate>
int MyCount(const Range& arrs, Predicate predicate, auto where) {
    return MyCount(arrs, [&](const auto& element) { return where(element) && predicate(element); });
}

bool MyAll(const std::ranges::range auto& arrs, auto predicate) { return std::ranges::all_of(arrs, predicate); }
bool MyAny(const std::ranges::range auto& arrs, auto predicate) { return std::ranges::any_of(arrs, predicate); }

void MyForeach(std::ranges::range auto&& arrs, auto action) {
    for (auto&& element : arrs) action(element);
}

template <std::ranges::range Range>
void Populate(Range& arr, const std::ranges::range_value_t<Range>& value) {
    std::fill(arr.begin(), arr.end(), value);
}

// An empty span gives 0. The running total is an `int`, so it must stay within that range.
inline int Sum(std::span<const int> arr) { return std::accumulate(arr.begin(), arr.end(), 0); }

template <std::ranges::range Range, class T = std::ranges::range_value_t<Range>>
Sequence<T> IeArrayAdd(const Range& list, std::type_identity_t<T> add) {
    using Position = std::optional<std::ranges::iterator_t<const Range>>;
    // `add` doubles as the end flag: it is handed out once `at` reaches the end, and the emptied
    // optional stops later calls before `at` could step past the end. For 3, 5 and an added 7 a
    // pass gives 3, 5, 7 and then nothing. `at` starts empty so that each pass takes its own
    // `begin()`; the list must not change in a way that invalidates iterators during a pass.
    return Sequence<T>([&list, add = std::optional(std::move(add)), at = Position()]() mutable -> std::optional<T> {
        if (!add) return std::nullopt;
        if (at)
            ++*at;
        else
            at = list.begin();
        if (*at != list.end()) return **at;
        return std::exchange(add, std::nullopt);
    });
}

template <class T>
std::vector<T> ArrayAdd(std::vector<T> list, std::type_identity_t<T> add) {
    list.push_back(std::move(add));
    return list;
}

template <class T>
std::vector<T> ArrayAddDistinct(std::vector<T> list, std::type_identity_t<T> add) {
    // Only the new element is checked, by `==`; duplicates already in the list stay.
    if (std::find(list.begin(), list.end(), add) == list.end()) list.push_back(std::move(add));
    return list;
}

/// "a,b,c"
std::string toJoinString(const std::vector<std::string>& arrs);

/// "Ids:3,5,8"
std::string ConvertToString(const std::ranges::range auto& list, std::string_view introdude) {
    std::vector<std::string> texts;
    for (const auto& element : list) {
        // An element's own `toString` comes first, then the name of an enum value; the rest must
        // be formattable by fmt.
        if constexpr (requires { element.toString(); }) {
            texts.push_back(element.toString());
        } else if constexpr (std::is_enum_v<std::remove_cvref_t<decltype(element)>>) {
            texts.push_back(EnumName(element));
        } else {
            texts.push_back(fmt::to_string(element));
        }
    }
    return fmt::format("{}:{}", introdude, toJoinString(texts));
}

void PrintList(const std::ranges::range auto& list, std::string_view introdude) {
    Log::Info(ConvertToString(list, introdude));
}

// Random takes. An empty list raises `std::out_of_range`.

template <class T>
T TakeOutOne(std::vector<T>& list) {
    const int index = Random::Range(0, Engine::Count(list));
    // `at` raises before anything is moved or erased, so a failed take leaves the list as it was.
    T taken = std::move(list.at(index));
    list.erase(list.begin() + index);
    return taken;
}

template <class T>
T TakeRandom(const std::vector<T>& list) {
    return list.at(Random::Range(0, Engine::Count(list)));
}

template <class T>
T TakeRandom(const Sequence<T>& list) {
    // The length must be known before an index can be drawn, so this reads the sequence to its
    // end.
    return TakeRandom(list.ToList());
}

/// `amount` elements from different positions, drawn anew in each pass.
template <class T>
Sequence<T> TakeRandom(const std::vector<T>& list, int amount) {
    return Sequence<T>::Pick(amount, [&list, amount, left = std::vector<T>()](int taken) mutable {
        // `Pick` counts from 0 in each pass, so 0 marks the moment to refill `left`. With 3
        // elements and an amount of 5 this logs, three draws succeed and the fourth raises.
        if (taken == 0) {
            if (Engine::Count(list) < amount) Log::Error("Out of Array");
            left = list;
        }
        return TakeOutOne(left);
    });
}

/// The year times 1000 plus the day of the year.
int ToEpoch(DateTime dateTime);

}  // namespace Orvik::MyArrayExtensions
