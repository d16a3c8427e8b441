#pragma once

#include <stdexcept>

namespace Orvik {

/// Held while a component passes something on to those linked to it. Links that scene data has closed into a circle
/// then raise an error instead of exhausting the stack.
class [[nodiscard]] CycleGuard {
public:
    explicit CycleGuard(int& depth) : depth_(depth) {
        if (depth_ >= kMaxDepth) throw std::length_error("linked components form a circle");
        ++depth_;
    }
    CycleGuard(const CycleGuard&) = delete;
    CycleGuard& operator=(const CycleGuard&) = delete;
    ~CycleGuard() { --depth_; }

private:
    static constexpr int kMaxDepth = 16;

    int& depth_;
};

}  // namespace Orvik
