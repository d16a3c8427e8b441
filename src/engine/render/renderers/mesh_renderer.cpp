/*
 * Draws indexed triangles part by part and works out vertex normals. Painting goes through the
 * main triangle list and then the sub-meshes, choosing a material for each and expanding its
 * indexes into a shared scratch buffer. Both jobs walk the indexes through one helper, so broken
 * triangles are left out of both alike.
 */
#include "engine/render/renderers/mesh_renderer.h"

namespace Engine {

ENGINE_REGISTER(Mesh, MeshRenderer);

namespace {

/// Skips those that name a vertex which is not there.
template <class Visit>
void ForEachTriangle(const Mesh& mesh, const std::vector<int>& triangles, Visit visit) {
    // One or two indexes left over at the end are ignored: seven make two triangles.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const std::array corners{triangles[i], triangles[i + 1], triangles[i + 2]};
        if (std::ranges::all_of(corners, [&](int corner) { return HasIndex(mesh.vertices, corner); })) visit(corners);
    }
}

}  // namespace

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vec3(0));
    const auto addFace = [&](std::array<int, 3> corners) {
        const Vec3 first = vertices[corners[0]];
        // Left at its full length, which is twice the triangle's area, so larger faces weigh more
        // in the sum.
        const Vec3 normal = glm::cross(vertices[corners[1]] - first, vertices[corners[2]] - first);
        for (const int corner : corners) normals[corner] += normal;
    };
    ForEachTriangle(*this, triangles, addFace);
    for (const std::vector<int>& part : subMeshes) ForEachTriangle(*this, part, addFace);
    for (Vec3& normal : normals) normal = Normalized(normal);
}

void MeshRenderer::SetMaterialSlot(int slot, std::shared_ptr<Material> value) {
    // Slot 1 is entry 0. The list doesn't grow here: slot 0 and slots beyond its end go to the
    // base, which takes 0 and throws for the rest.
    if (!HasIndex(subMaterials, slot - 1)) return Renderer::SetMaterialSlot(slot, std::move(value));
    subMaterials[slot - 1] = std::move(value);
}

void MeshRenderer::Paint(Painter& painter) {
    if (!mesh) return painter.DrawSprite(material ? material->texture : Sprite(), {Vec2(-0.5f), Vec2(1)}, color);
    PaintPart(painter, mesh->triangles, material.get());
    for (int i = 0; i < Count(mesh->subMeshes); ++i) {
        const bool hasOwn = HasIndex(subMaterials, i) && subMaterials[i];
        PaintPart(painter, mesh->subMeshes[i], hasOwn ? subMaterials[i].get() : material.get());
    }
}

void MeshRenderer::PaintPart(Painter& painter, const std::vector<int>& triangles, const Material* partMaterial) {
    corners_.clear();
    float reach = 0;
    ForEachTriangle(*mesh, triangles, [&](std::array<int, 3> corners) {
        for (const int i : corners) {
            // Beyond its own region of the atlas a picture has other pictures for neighbours.
            const Vec2 uv = HasIndex(mesh->uv, i) ? glm::clamp(mesh->uv[i], 0.0f, 1.0f) : Vec2(0);
            corners_.push_back({mesh->vertices[i], uv, HasIndex(mesh->colors, i) ? mesh->colors[i] * color : color});
            // The farthest distance from the part's first corner stands for its drawn size. The
            // corner is pushed first, so `front` exists even on the first pass.
            reach = std::max(reach, glm::distance(corners_.front().position, mesh->vertices[i]));
        }
    });
    // Replaces the material set by `Draw`, which puts the outer one back after painting.
    painter.material = partMaterial;
    painter.DrawTriangles(partMaterial ? partMaterial->texture : Sprite(), Vec2(reach), corners_);
}

}  // namespace Engine
