/*
 * Keeps the `Lifeline` that an object shares with its `Ref`s: the object is its first holder, and
 * whichever holder lets go last deletes it.
 */
#include "engine/object/ref.h"

#include "engine/object/errors.h"
#include "engine/reflect/register.h"

namespace Engine {

ENGINE_REGISTER(Object);

void Detail::Release(Lifeline* lifeline) noexcept {
    if (--lifeline->holders == 0) delete lifeline;
}

void Detail::ThrowNullReference() { throw NullError("a reference is null or its target has been destroyed"); }

Object::Object() : lifeline_(new Detail::Lifeline) {}

Object::~Object() {
    // Must come before the release: remaining `Ref`s still read `alive`, and without them the next
    // line frees the lifeline.
    ExpireReferences();
    Detail::Release(lifeline_);
}

}  // namespace Engine
