#pragma once

#include <iterator>

#include "foundation/prelude.h"

namespace Orvik {

/// Values that are worked out only as they are read. Every pass starts afresh and sees its source as it is then, so
/// the grid or list that a sequence was made from must outlive it.
template <class T>
class Sequence {
public:
    using value_type = T;
    /// Gives the next value, or nothing at the end. Each pass works on a copy of it.
    using Step = std::function<std::optional<T>()>;

    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(Step step) : step_(std::move(step)), current_(step_()) {}

        const T& operator*() const { return *current_; }
        Iterator& operator++() {
            current_ = step_();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return !current_; }

    private:
        Step step_;
        std::optional<T> current_;
    };

    explicit Sequence(Step step) : step_(std::move(step)) {}

    /// What `pick` gives for 0 to `count` - 1, leaving out those for which it gives nothing.
    static Sequence Pick(int count, std::function<std::optional<T>(int)> pick) {
        return Sequence([count, pick = std::move(pick), next = 0]() mutable -> std::optional<T> {
            while (next < count) {
                if (std::optional<T> value = pick(next++)) return value;
            }
            return std::nullopt;
        });
    }

    Sequence Where(std::function<bool(const T&)> keep) const {
        return Sequence([step = step_, keep = std::move(keep)] {
            std::optional<T> value = step();
            while (value && !keep(*value)) value = step();
            return value;
        });
    }

    std::vector<T> ToList() const {
        std::vector<T> list;
        for (const T& value : *this) list.push_back(value);
        return list;
    }

    Iterator begin() const { return Iterator(step_); }
    std::default_sentinel_t end() const { return {}; }

private:
    Step step_;
};

}  // namespace Orvik
