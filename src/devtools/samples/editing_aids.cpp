/*
 * Carries out the scene-building helpers when they are called: makes a four-cornered mesh, fires
 * an event and restarts its node, hands children over, and looks colours up by threshold.
 */
#include "devtools/samples/editing_aids.h"

#include "engine/render/renderers/mesh_renderer.h"

namespace Orvik {

ENGINE_REGISTER(SquareMeshCreator, EditorFunctionExecute, CopyScript, ExampleClass, Gizmo, ColorCondition,
                EditorAssets);
ENGINE_REGISTER_METHODS(SquareMeshCreator, Test);
ENGINE_REGISTER_METHODS(EditorFunctionExecute, Execute);
ENGINE_REGISTER_METHODS(CopyScript, Test);

void SquareMeshCreator::Test() {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetAssetName("Procedural Grid");
    mesh->uv = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    // The corners are read with `at`, so fewer than four raise `std::out_of_range`; further ones
    // are ignored.
    for (int corner = 0; corner < Count(mesh->uv); ++corner) mesh->vertices.push_back(meshVertices.at(corner) * scale);
    mesh->tangents.assign(mesh->vertices.size(), Vec4(1, 0, 0, -1));
    mesh->triangles = {0, 2, 1, 1, 2, 3};
    mesh->RecalculateNormals();
    meshFilter->mesh = std::move(mesh);
}

void EditorFunctionExecute::Execute() {
    MyEvent.Invoke();
    GetNode().SetActive(false);
    GetNode().SetActive(true);
}

void CopyScript::Test() {
    const std::vector<Ref<Node>> children = source->Children();
    // Of three children, child 2 goes to target 0 and child 0 to target 2, so there must be a
    // target for each child.
    for (int i = 0; i < Count(children); ++i) children[children.size() - 1 - i]->SetParent(targets.at(i));
}

int EditorAssets::GetIndex(int value) const {
    int reached = 0;
    while (reached < Count(colorConditions) && colorConditions[reached].Below <= value) ++reached;
    // With thresholds 0, 10 and 20, a value of 15 passes two and gives index 1.
    return std::max(reached - 1, 0);
}

Color EditorAssets::GetColor(int value) const {
    return colorConditions.empty() ? blankColor : colorConditions[GetIndex(value)].Color;
}

}  // namespace Orvik
