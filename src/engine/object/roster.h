#pragma once

#include <algorithm>
#include <utility>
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
        if (walks_ == 0) {
            members_.erase(std::next(found).base());
        } else {
            *found = nullptr;
            hasGaps_ = true;
        }
    }

    /// Visits the members in the order in which they joined. One that joins meanwhile waits for the next walk.
    template <class Visit>
    void ForEach(Visit visit) {
        const Walk walk(*this);
        for (std::size_t i = 0, count = members_.size(); i < count; ++i) {
            if (T* member = members_[i]) visit(*member);
        }
    }

private:
    struct Walk {
        explicit Walk(Roster& walked) : roster(walked) { ++roster.walks_; }
        ~Walk() {
            if (--roster.walks_ == 0 && std::exchange(roster.hasGaps_, false)) std::erase(roster.members_, nullptr);
        }

        Roster& roster;
    };

    std::vector<T*> members_;
    int walks_ = 0;
    bool hasGaps_ = false;
};

}  // namespace Engine
