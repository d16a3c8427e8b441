#pragma once

#include <algorithm>
#include <vector>

namespace Engine {

/// An ordered list of live objects that may change while it is being walked. Components typically join a
/// `PerRun<Roster<T>>()` when they are enabled and leave it when they are disabled.
template <class T>
class Roster {
public:
    void Add(T& member) { members_.push_back(&member); }

    void Remove(T& member) {
        const auto found = std::find(members_.rbegin(), members_.rend(), &member);
        if (found == members_.rend()) return;
        *found = nullptr;
        hasGaps_ = true;
    }

    /// Visits the members in the order in which they joined. One that joins meanwhile waits for the next walk.
    template <class Visit>
    void ForEach(Visit&& visit) {
        if (walks_ == 0 && std::exchange(hasGaps_, false)) std::erase(members_, nullptr);
        const Walk walk(walks_);
        for (std::size_t i = 0, count = members_.size(); i < count; ++i) {
            if (T* member = members_[i]) visit(*member);
        }
    }

private:
    struct Walk {
        explicit Walk(int& walks) : count(walks) { ++count; }
        ~Walk() { --count; }
        int& count;
    };

    std::vector<T*> members_;
    int walks_ = 0;
    bool hasGaps_ = false;
};

}  // namespace Engine
