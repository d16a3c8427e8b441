#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// The screens, popups or dialogs of a host: one of each exact class, in the order in which the classes came.
template <class Base>
class ClassRegistry {
public:
    /// Replaces an earlier one of the same class.
    void Put(Base& item) {
        const auto earlier =
            std::ranges::find_if(items_, [&](const Ref<Base>& it) { return it && &it->GetType() == &item.GetType(); });
        (earlier != items_.end() ? *earlier : items_.emplace_back()) = item;
    }

    /// Each is null when there is none, or when it has been destroyed.
    Ref<Base> OfClass(const TypeInfo& type) const {
        return First([&](const Base& item) { return &item.GetType() == &type; });
    }
    Ref<Base> Named(std::string_view className) const {
        return First([&](const Base& item) { return item.GetType().Name() == className; });
    }
    template <class Predicate>
    Ref<Base> First(Predicate matches) const {
        const auto found = std::ranges::find_if(items_, [&](const Ref<Base>& item) { return item && matches(*item); });
        return found != items_.end() ? *found : nullptr;
    }

private:
    std::vector<Ref<Base>> items_;
};

}  // namespace Orvik
