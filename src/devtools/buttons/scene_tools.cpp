/*
 * Changes many components of the scene in one go. The two button components search for meshes at
 * the click and not at startup, so nodes created in between are included. The numbering of claim
 * views waits for a call to `UpdateData`.
 */
#include "devtools/buttons/scene_tools.h"

#include "devtools/buttons/on_click.h"
#include "economy/rewards/claim_scripts.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/label.h"
#include "foundation/collections/present_entries.h"

namespace Orvik {

ENGINE_REGISTER(ChangeAllMeshMaterial, TurnOffShadowButton, TestOverrideProductScript);
ENGINE_REGISTER_METHODS(TestOverrideProductScript, UpdateData);

void ChangeAllMeshMaterial::OnFirstRun() {
    OnClickOf(GetComponent<Button>(), *this, [this] {
        if (!IsPresent(target)) return;
        for (const Ref<MeshRenderer>& mesh : target->GetComponentsInChildren<MeshRenderer>()) mesh->material = material;
    });
}

void TurnOffShadowButton::OnFirstRun() {
    OnClickOf(GetComponent<Button>(), *this, [] {
        // Nothing remembers the earlier flags, so a second click does not bring the shadows back.
        // A mesh added later keeps its own until the next click.
        for (const Ref<MeshRenderer>& mesh : Scenes::FindComponents<MeshRenderer>()) {
            mesh->castShadows = false;
            mesh->receiveShadows = false;
        }
    });
}

void TestOverrideProductScript::UpdateData() {
    for (int i = 0; i < Count(claims); ++i) {
        // A missing entry still uses up its number: with `add` at 10 and the second of three
        // entries missing, the others get 10 and 12.
        if (!IsPresent(claims[i])) continue;
        ClaimProductView& view = *claims[i];
        const int number = i + add;
        // With either flag set, the view needs at least one product, because `at(0)` throws on an
        // empty list and ends the numbering there.
        if (paramter) view.products.at(0).parameter = number;
        if (paramter2) view.products.at(0).parameter2 = number;
        if (const Ref<Label> label = view.GetComponentInChildren<Label>()) label->text = std::to_string(number);
    }
}

}  // namespace Orvik
