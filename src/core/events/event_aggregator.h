/*
 * Keeps one `Subject` for each message type, made by whichever of `Publish` or `Receive` comes
 * first.
 */
#pragma once

#include <typeindex>

#include "foundation/prelude.h"

namespace Orvik {

/// A hub with one stream for each type of message.
class EventAggregator {
public:
    template <class Message>
    void Publish(const Message& message) {
        SubjectOf<Message>().Publish(message);
    }

    template <class Message>
    Observable<Message> Receive() {
        return SubjectOf<Message>();
    }

private:
    template <class Message>
    Subject<Message>& SubjectOf() {
        std::shared_ptr<void>& subject = subjects_[typeid(Message)];
        if (!subject) subject = std::make_shared<Subject<Message>>();
        // The key is the message's own type, so the cast gives back the type that was stored under
        // it.
        return *static_cast<Subject<Message>*>(subject.get());
    }

    std::unordered_map<std::type_index, std::shared_ptr<void>> subjects_;
};

}  // namespace Orvik
