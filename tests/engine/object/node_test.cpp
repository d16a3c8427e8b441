/*
 * Covers the node tree: component look-ups, parents and poses, angles, anchored rectangles and
 * sibling order. Scenes are loaded from JSON with short node names, so an expected order can be
 * written as a string such as "rabc". Positions that pass through rotations are compared
 * approximately, while plain sums are compared exactly.
 */
#include "engine/render/camera.h"
#include "support/engine/vector_matchers.h"
#include "support/engine/world_test.h"

namespace Engine {
namespace {

/// An interface, which look-ups find as they find classes.
struct Marked {
    virtual ~Marked() = default;
};

// Being both a component and a Marked lets the same object be found by its class or by the
// interface.
class Marker : public Component, public Marked {
    ENGINE_TYPE(Marker, Component, ())
};

ENGINE_REGISTER(Marker);

template <class T>
std::string NamesOf(const std::vector<Ref<T>>& found) {
    std::string names;
    // Marked isn't related to Component, so the cast goes through the object's actual type. This
    // needs Marked to be polymorphic, which its virtual destructor ensures.
    for (const Ref<T>& each : found) names += dynamic_cast<Component&>(*each).GetNode().name;
    return names;
}

using Nodes = WorldTest;

TEST_F(Nodes, LookUpsGoDepthFirstFromTheNodeItselfAndSkipHiddenNodesUnlessAsked) {
    const Ref<Node> r = Load(R"({"name": "r", "components": {"Marker": {}}, "children": [
        {"name": "a", "components": {"Marker": {}}, "children": [{"name": "b", "components": {"Marker": {}}}]},
        {"name": "h", "active": false, "components": {"Marker": {}}, "children": [{"name": "i", "components": {"Marker": {}}}]},
        {"name": "c", "components": {"Marker": {}}}]})");
    EXPECT_EQ(NamesOf(r->GetComponentsInChildren<Marked>()), "rabc");
    // "i" is active itself but sits under the hidden "h", so it only appears when inactive nodes
    // are included.
    EXPECT_EQ(NamesOf(r->GetComponentsInChildren<Marked>(Inactive::Include)), "rabhic");
    EXPECT_EQ(NamesOf(NodeNamed("b")->GetComponentsInParent<Marker>()), "bar");
    EXPECT_EQ(NamesOf(Scenes::FindComponents<Marked>()), "rabc");
    EXPECT_EQ(NodeNamed("b")->GetComponentInParent<Marked>(), NodeNamed("b")->GetComponent<Marked>());
    EXPECT_EQ(NodeNamed("a")->GetComponentInChildren<Marked>(), NodeNamed("a")->GetComponent<Marked>());

    // A node may carry several components of one type, and the plural look-up returns them all.
    NodeNamed("c")->AddComponent<Marker>();
    EXPECT_EQ(NamesOf(NodeNamed("c")->GetComponents<Marked>()), "cc");
    EXPECT_EQ(r->GetComponent<Camera>(), nullptr);
}

TEST_F(Nodes, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    const Ref<Node> frame = Load(R"([{"name": "frame", "position": [10, 0], "rotation": 90, "scale": 2},
                                     {"name": "a", "position": [10, 4]}, {"name": "b", "position": [1, 0]}])");
    NodeNamed("a")->SetParent(frame);
    NodeNamed("b")->SetParent(frame, Keep::LocalPose);

    EXPECT_THAT(NodeNamed("a")->Position(), IsAbout(Vec3(10, 4, 0)));
    // The offset (0, 4) from the frame, turned back by 90 degrees, is (4, 0), and divided by the
    // scale of 2 it becomes (2, 0).
    EXPECT_THAT(NodeNamed("a")->LocalPosition(), IsAbout(Vec3(2, 0, 0)));
    EXPECT_THAT(NodeNamed("a")->LocalEulerAngles(), IsAbout(Vec3(0, 0, 270)));
    EXPECT_THAT(NodeNamed("a")->WorldScale(), IsAbout(Vec3(1)));
    // Here (1, 0) is kept as the local position: doubled and turned by 90 degrees it is (0, 2),
    // which added to (10, 0) gives (10, 2).
    EXPECT_THAT(NodeNamed("b")->Position(), IsAbout(Vec3(10, 2, 0)));
    // "a" is already a child of the frame, so this would close a loop in the tree.
    EXPECT_THROW(frame->SetParent(NodeNamed("a")), std::invalid_argument);
}

TEST_F(Nodes, EulerAnglesReadBackAsWrittenAndSurviveAQuaternion) {
    const Ref<Node> node = Node::Create("spinner");
    for (int i = 0; i < 5; ++i) node->SetEulerAngles(node->EulerAngles() + Vec3(100, 0, 0));
    // Angles are remembered as written. Reading them back from a quaternion would wrap 500 to 140,
    // and adding to them step by step would then go wrong.
    EXPECT_EQ(node->EulerAngles(), Vec3(500, 0, 0));
    EXPECT_THAT(ToEuler(FromEuler({20, 130, 310})), IsAbout(Vec3(20, 130, 310)));
    EXPECT_THAT(LookRotation({1, 0, 0}) * Vec3(0, 0, 1), IsAbout(Vec3(1, 0, 0)));
}

TEST_F(Nodes, RectanglesFollowTheirParent) {
    const Ref<Node> panel = Load(R"({"name": "panel", "size": [200, 100], "children": [
        {"name": "corner", "anchor": "top-right", "position": [-10, -5]},
        {"name": "fill", "anchor": "stretch", "margins": [10, 20, 30, 40]}]})");
    // The panel's origin is its centre, so its top right corner is (100, 50), and the position is
    // an offset from there.
    EXPECT_EQ(NodeNamed("corner")->LocalPosition(), Vec3(90, 45, 0));
    // Margins are left, top, right and bottom. Across, the rectangle runs from -90 to 70 with its
    // centre at -10; upwards it runs from -10 to 30 with its centre at 10.
    EXPECT_EQ(NodeNamed("fill")->Position(), Vec3(-10, 10, 0));

    panel->SetSizeDelta({400, 300});
    EXPECT_EQ(NodeNamed("corner")->Position(), Vec3(190, 145, 0));
    EXPECT_EQ(NodeNamed("fill")->Size(), Vec2(360, 240));
    NodeNamed("corner")->SetLocalPosition(Vec3(0));
    // Setting the local position works the anchored one out again: the centre lies (-200, -150)
    // from the new corner at (200, 150).
    EXPECT_EQ(NodeNamed("corner")->AnchoredPosition(), Vec2(-200, -150));
}

TEST_F(Nodes, SiblingsKeepTheirOrderWhenOneMoves) {
    const Ref<Node> list = Load(R"({"children": [{"name": "a"}, {"name": "b"}, {"name": "c"}, {"name": "d"}]})");
    // The index counts after the node has been taken out, which gives b, c, a, d.
    NodeNamed("a")->SetSiblingIndex(2);
    NodeNamed("d")->SetAsFirstSibling();
    std::string order;
    for (const Ref<Node>& child : list->Children()) order += child->name;
    EXPECT_EQ(order, "dbca");
    EXPECT_THROW(list->Child(-1), std::out_of_range);
}

}  // namespace
}  // namespace Engine
