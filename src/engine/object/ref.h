#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "engine/reflect/describe.h"

namespace Engine {

namespace Detail {
/// Outlives its object for as long as a `Ref` points at it.
struct Lifeline {
    int holders = 1;
    bool alive = true;
};

void Release(Lifeline* lifeline) noexcept;
[[noreturn]] void ThrowNullReference();
}  // namespace Detail

/// Something that the world owns and that others reach through a `Ref`: a scene, a node or a component.
class Object : public Reflected {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override;

    /// Wraps a callback that may outlive this object: it does nothing once the object has been destroyed.
    template <class Callback>
    auto WhileAlive(Callback callback) const;

    ENGINE_TYPE(Object, Reflected, ())

protected:
    /// Turns every `Ref` to this object null.
    void ExpireReferences() { lifeline_->alive = false; }

private:
    template <class>
    friend class Ref;

    Detail::Lifeline* lifeline_;
};

/// A weak reference: null once its target is destroyed. `->` and `*` on a null one raise `NullError`.
/// `T` is an `Object` or an interface that one implements, and may be incomplete where the `Ref` is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* target) : Ref(target, LifelineOf(target)) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get(), other.lifeline_) {}

    Ref(const Ref& other) : Ref(other.target_, other.lifeline_) {}
    Ref(Ref&& other) noexcept
        : target_(std::exchange(other.target_, nullptr)), lifeline_(std::exchange(other.lifeline_, nullptr)) {}

    Ref& operator=(Ref other) noexcept {
        std::swap(target_, other.target_);
        std::swap(lifeline_, other.lifeline_);
        return *this;
    }

    ~Ref() {
        if (lifeline_) Detail::Release(lifeline_);
    }

    /// The target, or null. The pointer is good until the end of the frame.
    T* Get() const { return lifeline_ && lifeline_->alive ? target_ : nullptr; }

    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target) Detail::ThrowNullReference();
        return target;
    }

    /// The same target as another class or interface; null when it is not one.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()), lifeline_);
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class>
    friend class Ref;

    Ref(T* target, Detail::Lifeline* lifeline) : target_(target), lifeline_(target ? lifeline : nullptr) {
        if (lifeline_) ++lifeline_->holders;
    }

    template <class U>
    static Detail::Lifeline* LifelineOf(U* target) {
        const auto* object = dynamic_cast<const Object*>(target);
        return object ? object->lifeline_ : nullptr;
    }

    T* target_ = nullptr;
    Detail::Lifeline* lifeline_ = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;

template <class Callback>
auto Object::WhileAlive(Callback callback) const {
    return
        [self = Ref<const Object>(this), callback = std::move(callback)]<class... Arguments>(Arguments&&... arguments)
        requires std::is_invocable_v<const Callback&, Arguments...>
    {
        if (self) callback(std::forward<Arguments>(arguments)...);
    };
}

}  // namespace Engine
