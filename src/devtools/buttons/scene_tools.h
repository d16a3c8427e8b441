#pragma once

#include "foundation/prelude.h"

/// Tools that change many nodes at once.

namespace Engine {
class Material;
}

namespace Orvik {

class ClaimProductView;

/// The button on its node gives `material` to every mesh on and below `target`.
class ChangeAllMeshMaterial : public Component {
public:
    std::shared_ptr<Material> material;
    Ref<Node> target;

protected:
    void OnFirstRun() override;

    ENGINE_TYPE(ChangeAllMeshMaterial, Component, (material, target))
};

class TurnOffShadowButton : public Component {
protected:
    void OnFirstRun() override;

    ENGINE_TYPE(TurnOffShadowButton, Component, ())
};

/// Numbers a row of claim buttons from `add` on: their labels, and the chosen parameters of each one's first product.
class TestOverrideProductScript : public Component {
public:
    int add = 0;
    std::vector<Ref<ClaimProductView>> claims;
    int logAndRename = 0;
    bool index = false;
    bool paramter = false;
    bool paramter2 = false;

    void UpdateData();

    ENGINE_TYPE(TestOverrideProductScript, Component, (add, claims, logAndRename, index, paramter, paramter2))
};

}  // namespace Orvik
