#pragma once

#include "core/views/base_framework_view.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_event.h"

/// Helpers for building scenes. None does anything until it is called.

namespace Engine {
class MeshRenderer;
}

namespace Orvik {

inline constexpr Color kEditorYellow{1, 0.92156863f, 0.015686275f, 1};

class SquareMeshCreator : public BaseFrameworkView {
public:
    Ref<MeshRenderer> meshFilter;
    /// The four corners.
    std::vector<Vec3> meshVertices{{-5, 0, -5}, {5, 0, -5}, {-5, 0, 5}, {5, 0, 5}};
    float scale = 1;

    void Test();

    ENGINE_TYPE(SquareMeshCreator, BaseFrameworkView, (meshFilter, meshVertices, scale))
};

class EditorFunctionExecute : public Component {
public:
    SceneEvent MyEvent;

    /// Also hides and shows the node, so that whatever reacts to that sees the change.
    void Execute();

    ENGINE_TYPE(EditorFunctionExecute, Component, (MyEvent))
};

class CopyScript : public Component {
public:
    Ref<Node> source;
    std::vector<Ref<Node>> targets;

    /// Deals the children of `source` out to the targets, the last child first.
    void Test();

    ENGINE_TYPE(CopyScript, Component, (source, targets))
};

/// A marker for an editor to draw.
struct GizmoSphere {
    Vec3 center{0};
    float radius = 1;
    Color color;
    bool solid = false;
};

class ExampleClass : public Component {
public:
    Vec3 pos{0};
    Color color = kEditorYellow;

    GizmoSphere GizmoWhenSelected() const { return {GetNode().Position() + pos, 1, color, /*solid=*/true}; }

    ENGINE_TYPE(ExampleClass, Component, (pos, color))
};

class Gizmo : public Component {
public:
    float gizmoSize = 0.75f;
    Color gizmoColor = kEditorYellow;

    GizmoSphere Sphere() const { return {GetNode().Position(), gizmoSize, gizmoColor, /*solid=*/false}; }

    ENGINE_TYPE(Gizmo, Component, (gizmoSize, gizmoColor))
};

struct ColorCondition {
    /// The least value that has this colour.
    int Below = 0;
    Engine::Color Color;

    ENGINE_RECORD(ColorCondition, (Below, Color))
};

/// The look of the cells in a level editor.
class EditorAssets : public DataAsset {
public:
    Vec2 tileSize{35, 35};
    Vec2 spacing{3, 3};
    std::vector<Sprite> numberTextures;
    std::vector<Sprite> tileTextures;
    std::vector<Sprite> specialTextures;
    /// In ascending order.
    std::vector<ColorCondition> colorConditions;
    std::vector<Color> colors{{1, 0, 0},
                              {0, 0, 1},
                              {0, 1, 0},
                              {0, 1, 1},
                              {1, 0, 1},
                              kEditorYellow,
                              {1, 0.27058825f, 0},
                              {0.5019608f, 0, 0.5019608f},
                              {0.54509807f, 0.27058825f, 0.07450981f}};
    Color blankColor{0.5f, 0.5f, 0.5f};
    Color blankColor2{0.6f, 0.6f, 0.6f};

    /// The condition that a value falls under; the first for one that is below them all.
    int GetIndex(int value) const;
    /// `blankColor` when there are no conditions.
    Color GetColor(int value) const;

    ENGINE_TYPE(EditorAssets, DataAsset,
                (tileSize, spacing, numberTextures, tileTextures, specialTextures, colorConditions, colors, blankColor,
                 blankColor2))
};

}  // namespace Orvik
