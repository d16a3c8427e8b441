#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/painter.h"
#include "engine/render/renderers/renderer.h"

namespace Engine {

/// Triangles, drawn in the order given. Their front is the side from which their corners run clockwise.
class Mesh : public DataAsset {
public:
    std::vector<Vec3> vertices;
    /// These four have an entry for each vertex, or none.
    std::vector<Vec2> uv;
    std::vector<Color> colors;
    std::vector<Vec3> normals;
    std::vector<Vec4> tangents;
    /// Three vertex indexes each, for material slot 0.
    std::vector<int> triangles;
    /// The same for slots 1 and up.
    std::vector<std::vector<int>> subMeshes;

    /// Gives each vertex the mean direction of the fronts that meet there.
    void RecalculateNormals();

    ENGINE_TYPE(Mesh, DataAsset, (vertices, uv, colors, normals, tangents, triangles, subMeshes))
};

/// Draws a mesh, unlit, with its material's texture.
class MeshRenderer : public Renderer {
public:
    /// Null is a unit square that faces the viewer.
    std::shared_ptr<Mesh> mesh;
    /// For slots 1 and up; a sub-mesh without one takes `material`.
    std::vector<std::shared_ptr<Material>> subMaterials;
    /// Kept for settings that switch them; this engine has no lights.
    bool castShadows = true;
    bool receiveShadows = true;

    void SetMaterialSlot(int slot, std::shared_ptr<Material> value) override;

    ENGINE_TYPE(MeshRenderer, Renderer, (mesh, subMaterials, castShadows, receiveShadows))

protected:
    void Paint(Painter& painter) override;

private:
    void PaintPart(Painter& painter, const std::vector<int>& triangles, const Material* partMaterial);

    std::vector<Vertex> corners_;
};

}  // namespace Engine
