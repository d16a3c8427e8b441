/*
 * Exercises helpers that work on a live scene: walking and clearing children, returning pooled
 * items, laying out rectangles, converting world points to canvas points, tweening, finding cells,
 * picking by ray and downloading textures. Most tests load a few nodes from JSON, call a helper
 * and read the nodes back. Where work is deferred, frames or seconds have to be run before the
 * result can be seen.
 */
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "foundation/scene/cell_finding.h"
#include "foundation/scene/hierarchy.h"
#include "foundation/scene/picking.h"
#include "foundation/scene/screen_space.h"
#include "foundation/scene/texture_download.h"
#include "foundation/scene/ui_tweens.h"
#include "support/engine/world_test.h"

namespace Orvik::OrvikExtensions {
namespace {

using SceneHelpersTest = WorldTest;
using testing::ElementsAre;

// An empty marker for the picking and child searches to look for.
struct Target : Component {};

struct Proxy : Component {
    // Leads a hit on this node to the Target on a node above it, which is how a collider can stand
    // in for its owner.
    Ref<Component> ParentView() const { return GetComponentInParent<Target>(); }
};

TEST_F(SceneHelpersTest, ChildrenAreCountedByTheirOwnFlagAndClearedAroundTheOneToKeep) {
    const Ref<Node> list = Load(
        R"({ "name": "List", "active": false, "children": [{ "name": "A", "active": false }, { "name": "B" }, { "name": "C" }] })");
    const auto target = NodeNamed("A")->AddComponent<Target>();
    // B and C count although their inactive parent keeps them from being active in the scene.
    EXPECT_EQ(ChildCountActive(list), 2);
    // The index counts active children only, so 1 skips A and B.
    EXPECT_EQ(GetActiveChild(list, 1), NodeNamed("C"));
    EXPECT_FALSE(GetActiveChild(list, 2));

    const auto targets = GetComponentsInFirstBornChildren<Target>(list, true);
    // Nothing is found while the list is inactive. The same sequence finds the target after
    // activation, because it searches again at each ToList.
    EXPECT_THAT(targets.ToList(), ElementsAre());
    SetActiveAll(std::vector{list}, true);
    EXPECT_THAT(targets.ToList(), ElementsAre(target));

    // With true the children are gone at once, so the next line can check without running a frame.
    DestroyAllChildrenExcept(list, NodeNamed("B"), true);
    EXPECT_THAT(list->Children(), ElementsAre(NodeNamed("B")));
    DestroyAllChildren(list);
    // Without that argument the destruction waits for the frame, and the child is still counted
    // until then.
    EXPECT_EQ(list->ChildCount(), 1);
    RunFrames();
    EXPECT_EQ(list->ChildCount(), 0);
    // The component died with node A, and a reference to a destroyed object tests false.
    EXPECT_FALSE(target);
}

struct Rental : Component {
    int returns = 0;
    void Return() { ++returns; }
};

TEST_F(SceneHelpersTest, ReturningAllSkipsMissingItemsAndEmptiesTheirPlaces) {
    const Ref<Rental> first = Make<Rental>();
    const Ref<Rental> second = Make<Rental>();
    std::vector<Ref<Rental>> list{first, nullptr, second};
    ReturnAll(list);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(Log::CountOf("a list entry is null"), 1);

    Grid<Ref<Rental>> board(2, 1);
    board.At(1, 0) = first;
    ReturnAll(board);
    // A grid keeps its size, so its places are emptied rather than removed. The first item has now
    // been returned by both calls, hence its count of 2.
    EXPECT_FALSE(board.At(1, 0));
    EXPECT_EQ(first->returns, 2);
    EXPECT_EQ(second->returns, 1);
}

TEST_F(SceneHelpersTest, RectanglesAreStretchedCopiedAndLaidAlongLines) {
    const Ref<Node> panel = Load(R"({ "name": "Panel", "position": [10, 20], "size": [200, 100], "pivot": [0, 1] })");
    const Ref<Node> rect = Node::Create("Rect");
    MyUIExtensions::CopySizeOf(rect, panel);
    // The panel's pivot is its top left corner at (10, 20). The rectangle's own pivot is its
    // centre, so it goes to 10 + 200 / 2 = 110 and 20 - 100 / 2 = -30 to cover the same area.
    EXPECT_EQ(rect->Position(), Vec3(110, -30, 0));

    DrawLine(rect, Vec3(0), Vec3(0, 10, 0));
    // The length of the line becomes the width, and the thickness of 100 is kept. The rectangle
    // sits at the midpoint and is turned to point along the line.
    EXPECT_EQ(rect->SizeDelta(), Vec2(10, 100));
    EXPECT_EQ(rect->Position(), Vec3(0, 5, 0));
    EXPECT_FLOAT_EQ(rect->LocalEulerAngles().z, 90);

    SetParentAndExpand(rect, panel);
    EXPECT_EQ(rect->Size(), panel->Size());
    EXPECT_EQ(rect->Position(), Vec3(110, -30, 0));
}

TEST_F(SceneHelpersTest, AWorldPointHasTheSamePlaceOnTheCanvasByEitherRoute) {
    Load(R"([{ "name": "Eye", "position": [0, 0, -10], "components": { "Camera": {} } },
             { "name": "Ui", "components": { "Canvas": {}, "CanvasScaler": {} } }])");
    RunFrames();
    const Vec2 size = NodeNamed("Ui")->Size();
    const Vec2 anchored = WorldToAnchorPos(Find<Camera>(), {1, 2.5f, 0}, size);
    // The anchor is measured from the centre of the canvas. The camera shows 10 units of height,
    // so 2.5 units up is a quarter of the canvas height.
    EXPECT_NEAR(anchored.y, size.y / 4, 0.01f);
    EXPECT_NEAR(glm::distance(WorldToUISpace(Find<Canvas>(), {1, 2.5f, 0}), Vec3(anchored, 0)), 0, 0.01f);
}

TEST_F(SceneHelpersTest, FadesAndCellMovesFinishAfterTheirDelay) {
    const auto image = Make<Image>();
    int finished = 0;
    MyUIExtensions::FadeIn(image, 0.5f, 0.5f, [&] { ++finished; });
    // The 0.25 seconds are per cell: two cells take 0.5, and with the delay of 0.5 the move ends
    // at 1 second, together with the fade.
    MyUIExtensions::MoveTo(image->GetNode(), Point(0, 0), Point(0, 2), 0.25f, 0.5f, [&] { ++finished; });
    // The image turns transparent at once, before the delay has passed.
    EXPECT_EQ(image->color.a, 0);
    RunSeconds(0.9f);
    EXPECT_EQ(finished, 0);
    RunSeconds(0.15f);
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(image->color.a, 1);
    EXPECT_EQ(image->GetNode().Position(), Point(0, 2).GetPos());
}

TEST_F(SceneHelpersTest, CellsAreFoundFromPositionsAndDrags) {
    Grid<Vec3> places(2, 1, Vec3(-1, 0, 0));
    places.At(1, 0) = {1, 0, 0};
    Grid<bool> valid(2, 1, true);
    valid.At(0, 0) = false;
    // Both places are 1 away from the origin, and the earlier one wins the tie.
    EXPECT_EQ(FindNearBy(Vec3(0), places, nullptr, 2), Point(0, 0));
    EXPECT_EQ(FindNearBy(Vec3(0), places, &valid, 2), Point(1, 0));
    // The limit itself is excluded: a distance of 1 is not within 1.
    EXPECT_EQ(FindNearBy(Vec3(0), places, nullptr, 1), std::nullopt);

    const std::vector<PointWithVector3> cells{{0, 0, Vec3(0)}, {1, 0, Vec3(1, 0, 50)}, {2, 0, Vec3(2, 0, 0)}};
    // The cell exactly under the dragged node is passed over, and depth is ignored. Cell (1, 0)
    // therefore counts as 1 away despite its z of 50 and beats (2, 0) at 2.
    EXPECT_EQ(GetClosestPoint(Node::Create("Drag"), cells, 2), Point(1, 0));
    // An exact diagonal goes to the vertical direction. Movement inside the dead zone of 0.1
    // counts as none.
    EXPECT_EQ(ToNormalizedPoint(0.5f, 0.5f, 0.1f), Point::Top());
    EXPECT_EQ(ToNormalizedPoint(-0.05f, 0, 0.1f), Point::Zero());
}

TEST_F(SceneHelpersTest, PickingPassesOverWhatDoesNotQualify) {
    Load(R"([{ "name": "Wall", "position": [0, 0, 2], "components": { "BoxCollider": {}, "BoxCollider2D": {} } },
             { "name": "Owner", "children": [{ "name": "Proxy", "position": [0, 0, 4], "components": { "BoxCollider": {} } }] },
             { "name": "Far", "position": [0, 0, 150], "components": { "BoxCollider": {}, "BoxCollider2D": {} } }])");
    const auto owner = NodeNamed("Owner")->AddComponent<Target>();
    const auto far = NodeNamed("Far")->AddComponent<Target>();
    NodeNamed("Proxy")->AddComponent<Proxy>();

    // The wall is nearer but has no Target, so the search goes on behind it.
    EXPECT_EQ(RayCast<Target>(Vec3(0)), far);
    EXPECT_FALSE(RayCast<Target>(Vec3(0), [](Target&) { return false; }));
    // With room for a single hit, the wall fills the buffer and Far is not seen.
    EXPECT_FALSE(RayCastNonAlloc<Target>(Vec3(0), {}, 1));
    EXPECT_EQ(RayCast3DNonAllocMin<Target>(Ray(), Physics::kAllLayers, {}, 3), far);
    // The hit on the proxy at z = 4 leads to its owner, which is nearer than Far at 150.
    EXPECT_EQ((RayCast3DNonAllocMinHitView3D<Target, Proxy>(Ray(), Physics::kAllLayers, {}, 3)), owner);
    // From z = 10 Far is 140 away and out of reach. From z = 100 it is 50 away and is found.
    EXPECT_FALSE(RayCast3DFirstHit<Target>({.origin = {0, 0, 10}}));
    EXPECT_EQ(RayCast3DFirstHit<Target>({.origin = {0, 0, 100}}), far);
}

TEST_F(SceneHelpersTest, OnlyPicturesOnTheWebAreDownloaded) {
    device.web["https://example.com/text"] = "no picture";
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes as part of the string. A plain literal would be cut off at
    // the first of them when converted.
    device.web["https://example.com/dot.png"] =
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01"
        "\x08\x00\x00\x00\x00\xd1\x49\x20\x56\x00\x00\x00\x0b\x49\x44\x41\x54\x78\x9c\x63\x60\x60\x00\x00"
        "\x00\x03\x00\x01\xb8\xad\x3a\x63\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"s;
    std::vector<Vec2> sizes;
    std::vector<std::string> errors;
    int completed = 0;
    const auto download = [&](std::string url) {
        return RxExtensions::GetWwwTexture2D(url, [&](const std::string& error) { errors.push_back(error); })
            .Subscribe([&](const std::shared_ptr<Texture>& texture) { sizes.push_back(texture->Size()); },
                       [&] { ++completed; });
    };
    download("https://example.com/dot.png");
    download("file:///etc/passwd");
    download("https://example.com/text");
    // Disposed before an answer can arrive, so it adds neither an error nor a completion.
    download("https://example.com/missing").Dispose();
    RunSeconds(1);
    EXPECT_THAT(errors, testing::UnorderedElementsAre("Not a web address", "The download is not a picture"));
    EXPECT_THAT(sizes, ElementsAre(Vec2(2, 1)));
    // The two failed downloads complete as well, after reporting their error, so a caller waiting
    // for the end is not left hanging.
    EXPECT_EQ(completed, 3);
}

}  // namespace
}  // namespace Orvik::OrvikExtensions
