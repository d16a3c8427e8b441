#pragma once

#include "engine/tween/tween.h"
#include "foundation/prelude.h"

namespace Orvik {

/// Whatever holds the opacity of something: a canvas group, or anything with a colour. Without one it does nothing.
class AlphaTarget {
public:
    AlphaTarget() = default;

    template <class T>
    explicit AlphaTarget(const Ref<T>& holder) : holder_(holder) {
        if (!holder) return;
        if constexpr (requires { holder->alpha; }) {
            alpha_ = &holder->alpha;
        } else {
            alpha_ = &holder->color.a;
        }
    }

    /// The first of these on the node: a canvas group, an image, a sprite renderer, a text.
    static AlphaTarget Of(const Node& node);

    explicit operator bool() const { return static_cast<bool>(holder_); }

    float Alpha() const { return holder_ ? *alpha_ : 1; }
    void SetAlpha(float alpha) const;
    /// A tween of the holder; one that has already ended when there is none.
    Tween FadeTo(float alpha, float seconds) const;
    void KillTweens() const;
    /// Only a canvas group heeds this.
    void SetTakesTaps(bool takesTaps) const;

private:
    Ref<Component> holder_;
    float* alpha_ = nullptr;  // Inside the holder.
};

}  // namespace Orvik
