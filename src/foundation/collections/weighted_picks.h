#pragma once

#include "foundation/collections/sequence.h"

/// Random picks in which an entry's chance is its share of the total weight.

namespace Orvik {

/// Never the index of a weight of 0; -1 when there is no positive weight.
int DrawWeightedIndex(std::span<const int> weights);
int DrawWeightedIndex(std::span<const float> weights);

/// Carries its weight in `parameter`, as a `Product` does.
template <class T>
concept Weighted = requires(const T& item) { int{item.parameter}; };

/// The only entry of a list is picked whatever its weight.
namespace OrvikExtensions {

/// The index that `TakeByWeight` picks among `count` entries. When nothing has weight that is logged, and whole weights
/// give -1, for which the pick raises `std::out_of_range`, while fractional ones give 0.
int IndexByWeight(int count, const std::vector<int>& weights);
int IndexByWeight(int count, const std::vector<float>& weights);

template <class T, class Weight = int>
T TakeByWeight(const std::vector<T>& arrs, const std::vector<Weight>& weights) {
    return arrs.at(IndexByWeight(Engine::Count(arrs), weights));
}

template <Weighted T>
T TakeByWeight(const std::vector<T>& arrs, int& index) {
    std::vector<int> weights;
    for (const T& item : arrs) weights.push_back(item.parameter);
    index = IndexByWeight(Engine::Count(arrs), weights);
    return arrs.at(index);
}

}  // namespace OrvikExtensions

namespace RotateExtensions {

template <Weighted T>
T TakeByWeight(const std::vector<T>& arrs) {
    int index = 0;
    return OrvikExtensions::TakeByWeight(arrs, index);
}

/// Up to `take` different entries. It uses up `weights`: stepping past an entry sets its weight to 0.
template <class T>
Sequence<T> TakeUniqueByWeight(const std::vector<T>& arrs, std::vector<int>& weights, int take) {
    return Sequence<T>([&arrs, &weights, take, taken = 0, last = -1]() mutable -> std::optional<T> {
        if (arrs.size() == 1) return taken++ == 0 ? std::optional(arrs.front()) : std::nullopt;
        if (taken == 0 && take > Count(arrs)) Log::Error("take > arrs.Count");
        if (last >= 0) weights.at(last) = 0;
        if (taken++ >= take) return std::nullopt;
        if (weights.size() < arrs.size()) throw std::out_of_range("there are fewer weights than entries");
        last = DrawWeightedIndex(std::span(weights).first(arrs.size()));
        return last < 0 ? std::nullopt : std::optional(arrs[last]);
    });
}

}  // namespace RotateExtensions

}  // namespace Orvik
