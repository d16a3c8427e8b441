#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// A hold on someone else's reactive value. It shares the value rather than pointing at its owner, so it stays good
/// when the view or record that had the field is gone.
template <class T>
class PropertyLink {
public:
    explicit operator bool() const { return alias_.has_value(); }
    /// Raises `NullError` while nothing is linked.
    Reactive<T>& operator*() { return Require(alias_, "no property has been linked"); }
    Reactive<T>* operator->() { return &**this; }

    void Link(const Reactive<T>& property) {
        if (!alias_) alias_.emplace();
        static_cast<Observable<T>&>(*alias_) = property;
    }

    /// The linked value, or else the one that `select` points to, which is then kept. Raises `NullError`, naming what
    /// was looked for, when that is null.
    template <class Select>
    Reactive<T>& GetOrLink(Select select, std::string_view name) {
        if (alias_) return *alias_;
        const Reactive<T>* selected = select();
        if (!selected) throw NullError(fmt::format("there is no property \"{}\"", name));
        Link(*selected);
        return *alias_;
    }

private:
    std::optional<Reactive<T>> alias_;
};

}  // namespace Orvik
