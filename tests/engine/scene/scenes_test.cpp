/*
 * Loads scenes from JSON and checks what becomes of the data: overrides on prefabs, references
 * between nodes, event listeners, error messages and the life of whole scenes. Gadget carries one
 * field of each kind that the cases need, and GadgetSettings is the data asset it points to. Most
 * cases load a text, find the nodes by name and compare fields. The last one drives asynchronous
 * loads frame by frame, since their effects show up as frames run.
 */
#include "support/engine/world_test.h"

namespace Engine {
namespace {

class GadgetSettings : public DataAsset {
public:
    int limit = 0;

    ENGINE_TYPE(GadgetSettings, DataAsset, (limit))
};

class Gadget : public Component {
public:
    int number = 0;
    Color tint;
    Ref<Node> node;
    std::vector<Ref<Gadget>> peers;
    std::shared_ptr<DataAsset> settings;
    SceneEvent fired;

    void SetNumber(int value) { number = value; }

    // The names listed here are the ones JSON may set; a misspelt one such as "numbr" is refused
    // with an error.
    ENGINE_TYPE(Gadget, Component, (number, tint, node, peers, settings, fired))
};

ENGINE_REGISTER(Gadget, GadgetSettings);
// Events find a method by its registered name, so without this line the "SetNumber" listener below
// would be an error at load.
ENGINE_REGISTER_METHODS(Gadget, SetNumber);

using SceneData = WorldTest;

TEST_F(SceneData, OuterOverridesWinFieldByField) {
    const Ref<Node> street = Load(R"({"prefab": "sample/street", "overrides": {
        "Lamp": {"components": {"Gadget#2": {"peers": [":Gadget", ":Gadget#2"]}}, "children": [{"name": "Moth"}]},
        "Lamp/Bulb": {"active": false, "components": {"Gadget": {"number": 4}}}}})");
    const Ref<Gadget> bulb = Find<Gadget>("Bulb");
    const auto lamp = street->Find("Lamp")->GetComponents<Gadget>();

    EXPECT_EQ(bulb->number, 4);
    // The outer override sets number and leaves tint alone, so the blue has to come through from a
    // layer beneath.
    EXPECT_EQ(bulb->tint, Color::Blue);
    EXPECT_FALSE(bulb->IsActiveAndEnabled());
    EXPECT_EQ(lamp.at(0)->peers, std::vector{bulb});
    // A path that starts with a colon stays on the node itself, and #2 picks its second Gadget, so
    // this list holds both gadgets of the lamp, in order.
    EXPECT_EQ(lamp.at(1)->peers, lamp);
    // A child added by an override comes after those the prefab already has.
    EXPECT_EQ(NodeNamed("Moth")->SiblingIndex(), 1);
}

TEST_F(SceneData, ACopyPointsIntoItselfAndSharesItsDataAssets) {
    const Ref<Node> lamp = Load(
        R"([{"prefab": "sample/lamp", "components": {"Gadget": {"node": "/Far", "settings": "data/gadget_settings"}}},
                                    {"name": "Far", "components": {"Gadget": {"peers": ["prefab:sample/lamp"]}}}])");
    const Ref<Gadget> copy = Instantiate(lamp->GetComponent<Gadget>());
    // A reference to something inside the copied tree is turned to the copy's own child, while the
    // one to Far, outside the tree, stays as it was.
    EXPECT_EQ(copy->peers.at(0)->GetNode().Parent(), &copy->GetNode());
    EXPECT_EQ(copy->node, NodeNamed("Far"));
    // Shared pointers compare by address, so this asks for the very same asset and not for an
    // equal one.
    EXPECT_EQ(copy->settings, LoadDataAsset<GadgetSettings>("data/gadget_settings"));

    const Ref<Gadget> prefab = Find<Gadget>("Far")->peers.at(0);
    // A prefab reference leads to the prefab itself, which does not run; instantiating it gives a
    // live copy.
    EXPECT_FALSE(prefab->IsActiveAndEnabled());
    EXPECT_TRUE(Instantiate(prefab)->IsActiveAndEnabled());
}

TEST_F(SceneData, EventsPassTheirOwnArgumentOrTheGivenOne) {
    Load(R"({"prefab": "sample/lamp", "components": {"Gadget": {"fired": [
        {"target": "Bulb:Gadget", "method": "SetNumber"}, {"target": "Bulb", "method": "SetActive", "argument": false}]}}})");
    Find<Gadget>("Lamp")->fired.Invoke(9);
    EXPECT_EQ(Find<Gadget>("Bulb")->number, 9);
    EXPECT_FALSE(NodeNamed("Bulb")->ActiveSelf());
}

TEST_F(SceneData, AFaultNamesTheFileTheNodeAndTheField) {
    // Each case is the text of further members of node A, paired with a part of the message it has
    // to cause.
    const std::pair<std::string, std::string> cases[] = {
        {R"("components": {"Gizmo": {}})", "test: node A: there is no component type \"Gizmo\""},
        {R"("components": {"Gadget": {"numbr": 1}})", "test: node A: Gadget: field numbr: there is no such field"},
        {R"("components": {"Gadget": {"number": 1.5}})", "field number: expected a whole number, found 1.5"},
        {R"("components": {"Gadget": {"tint": "red"}})", "field tint: \"red\" is not a colour"},
        {R"("components": {"Gadget": {"peers": [".", "B"]}})", "field peers[1]: \"B\" leads to no node"},
        {R"("components": {"Gadget": {"node": "#B"}}, "children": [{"name": "B"}, {"name": "B"}])", "\"#B\" may be"},
        {R"("components": {"Gadget": {"fired": [{"target": ".", "method": "Fly"}]}})", "no registered method \"Fly\""},
        {R"("components": {"Gadget": {"settings": "data/none"}})", "data/none.json: there is no such file"},
        {R"("prefab": "sample/lamp", "overrides": {"Bulb/Wire": {}})", "there is no \"Wire\" to override"},
        {R"("prefab": "sample/lamp", "overrides": {"Bulb": {"components": {"Gadget": null}}})",
         "prefabs/sample/lamp.json: node A"},
        {R"("postion": [0, 0])", "test: node A: postion: a node has no such member"},
    };
    for (const auto& [members, message] : cases) {
        EXPECT_THAT([&] { Load(R"({"name": "A", )" + members + "}"); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(message)));
    }
    // A load that fails leaves no half-built node behind.
    EXPECT_FALSE(NodeNamed("A"));
}

TEST_F(SceneData, AHeldLoadWaitsAndKeptNodesOutliveTheirScene) {
    const Ref<Node> first = Load(R"({"name": "First", "children": [{"name": "Kept"}, {"name": "Detached"}]})");
    Scenes::KeepAcrossLoads(*NodeNamed("Kept"));
    // Without a parent the node is still part of its scene, so it goes when that scene is
    // unloaded. Only the one marked as kept survives.
    NodeNamed("Detached")->SetParent(nullptr);

    const auto load = Scenes::LoadAsync("plain");
    load->allowActivation = false;
    RunFrames(10);
    // A load that may not activate waits at 0.9, however many frames run.
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(NodeNamed("Plain"));

    load->allowActivation = true;
    Scenes::Unload(first->GetScene());
    RunFrames();
    EXPECT_TRUE(load->isDone && NodeNamed("Plain") && NodeNamed("Kept"));
    EXPECT_FALSE(first || NodeNamed("Detached"));
    EXPECT_EQ(Scenes::Active().Name(), "plain");

    Load(R"({"name": "Extra"})");
    // Single mode removes the scenes loaded before it, Extra with them, but not the kept node.
    const auto single = Scenes::LoadAsync("plain", LoadMode::Single);
    EXPECT_TRUE(RunUntil([&] { return single->isDone; }));
    RunFrames();
    EXPECT_EQ(Scenes::All().size(), 2);
    EXPECT_EQ(&Scenes::Active(), single->scene.Get());
    EXPECT_TRUE(NodeNamed("Kept") && NodeNamed("Plain"));
    EXPECT_FALSE(NodeNamed("Extra"));

    Scenes::LoadAsync("missing");
    RunFrames();
    // Nobody waits for this load, so its error turns up as the failure of the world and not as an
    // exception here.
    EXPECT_EQ(world->Failure(), "scenes/missing.json: there is no such file");
}

}  // namespace
}  // namespace Engine
