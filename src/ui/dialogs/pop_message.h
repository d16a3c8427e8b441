#pragma once

#include "foundation/prelude.h"

namespace Engine {
class Label;
}

namespace Orvik {

class BaseRxAnimator;
class PopMessageParent;

/// A toast: a short message that comes and goes without blocking anything.
class PopMessage : public Component {
public:
    Ref<Label> text;
    std::vector<Ref<BaseRxAnimator>> anims;
    /// In scaled seconds.
    float timeDisable = 2;

    void Show(const std::string& message);
    Ref<Orvik::PopMessageParent> PopMessageParent() const { return parent_; }
    void SetPopMessageParent(Ref<Orvik::PopMessageParent> parent) { parent_ = std::move(parent); }

private:
    void Hide();

    Ref<Orvik::PopMessageParent> parent_;
    Subscription checkDisable_;

    ENGINE_TYPE(PopMessage, Component, (text, anims, timeDisable))
};

/// The host of the toasts, which is active while any of them is.
class PopMessageParent : public Component {
public:
    std::vector<Ref<PopMessage>> popMessages;
    int test = 0;

    void Register();
    /// An index outside the list shows nothing.
    void Show(int index, const std::string& message);
    void Clear() { GetNode().SetActive(false); }
    void ClearIfIdle();

    ENGINE_TYPE(PopMessageParent, Component, (popMessages, test))
};

}  // namespace Orvik
