/*
 * Checks the order and timing of component hooks. A Witness component appends each hook it
 * receives to a Journal, and the tests load small scenes, change them and compare the text taken
 * from the journal. Taking it also empties it, so each comparison covers just what happened since
 * the previous one. Both the text and the order of the calls in a test therefore matter.
 */
#include "support/engine/world_test.h"

namespace Engine {
namespace {

// Kept through PerRun, so a restarted world begins with an empty journal.
struct Journal {
    std::string text;

    static std::string Take() { return std::exchange(PerRun<Journal>().text, ""); }
};

/// Writes its hooks into the journal as "name.hook ".
class Witness : public Component {
public:
    int order = 0;
    bool hidesOnCreate = false;
    bool throws = false;
    // Scene text fills these references from a node path such as "saved" or "..".
    Ref<Node> rescuesOnDestroy;
    Ref<Node> hidesOnEnable;

    /// Any method works before the creation hook.
    void Ping() { Note("ping"); }

protected:
    // Lower numbers go first, not only for creation: in the first test -1 also puts "root" ahead
    // in the enable, update and application hooks.
    int CreationOrder() const override { return order; }
    void OnCreate() override {
        Note("create");
        if (hidesOnCreate) GetNode().SetActive(false);
    }
    void OnEnable() override {
        Note("enable");
        // The reference is cleared before the call, so the hiding happens on the first enabling
        // only and a later activation can go through.
        if (const Ref<Node> node = std::exchange(hidesOnEnable, nullptr)) node->SetActive(false);
    }
    void OnFirstRun() override { Note("first"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnAppFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
    void OnAppPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnDestroy() override {
        Note("destroy");
        if (rescuesOnDestroy) rescuesOnDestroy->SetParent(nullptr);
    }

private:
    void Note(std::string_view hook) {
        // The entry is written before the throw, so a failing hook still shows up in the journal.
        PerRun<Journal>().text += fmt::format("{}.{} ", GetNode().name, hook);
        if (throws) throw std::runtime_error("as asked");
    }

    // The listed members are the ones a scene's JSON can set.
    ENGINE_TYPE(Witness, Component, (order, hidesOnCreate, throws, rescuesOnDestroy, hidesOnEnable))
};

ENGINE_REGISTER(Witness);

using Lifecycles = WorldTest;

TEST_F(Lifecycles, AllCreationsComeFirstAndAHiddenNodeWaitsUntilItIsShown) {
    Load(R"([{"name": "a", "components": {"Witness": {}}},
             {"name": "hidden", "active": false, "components": {"Witness": {}}},
             {"name": "root", "components": {"Witness": {"order": -1}}}])");
    EXPECT_EQ(Journal::Take(), "root.create a.create root.enable a.enable ");
    RunFrames();
    EXPECT_EQ(Journal::Take(), "root.first a.first root.update a.update ");

    Find<Witness>("hidden")->Ping();
    NodeNamed("hidden")->SetActive(true);
    NodeNamed("a")->SetActive(false);
    Find<Witness>("root")->SetEnabled(false);
    EXPECT_EQ(Journal::Take(), "hidden.ping hidden.create hidden.enable a.disable root.disable ");
    world->SetForeground(false);
    // A disabled component still hears application changes as long as its node is active: "root"
    // is told, "a" on its hidden node is not. Going to the background sends blur to all listeners
    // before pause, and coming back reverses this with resume before focus.
    EXPECT_EQ(Journal::Take(), "root.blur hidden.blur root.pause hidden.pause ");
    world->SetForeground(true);
    EXPECT_EQ(Journal::Take(), "root.resume hidden.resume root.focus hidden.focus ");
}

TEST_F(Lifecycles, SettingActiveRunsTheHooksInsideTheCallEvenFromAHookOfTheSameChange) {
    const Ref<Node> parent = Load(R"({"name": "p", "active": false, "components": {"Witness": {}}, "children": [
        {"name": "c1", "components": {"Witness": {"hidesOnEnable": ".."}}}, {"name": "c2", "components": {"Witness": {}}}]})");
    parent->SetActive(true);
    // When c1 hides the parent, the disabling runs at once, nested in c1's enable hook. Only p and
    // c1 had been enabled, so c2 gets neither an enable nor a disable.
    EXPECT_EQ(Journal::Take(), "p.create c1.create c2.create p.enable c1.enable p.disable c1.disable ");
    EXPECT_FALSE(Find<Witness>("c2")->IsActiveAndEnabled());
    parent->SetActive(true);
    // Creation isn't repeated, and c1 no longer hides its parent.
    EXPECT_EQ(Journal::Take(), "p.enable c1.enable c2.enable ");
}

TEST_F(Lifecycles, ANodeHiddenInItsOwnCreationIsNeverEnabled) {
    const Ref<Node> shy = Load(R"({"name": "shy", "components": {"Witness": {"hidesOnCreate": true}}})");
    RunFrames();
    // No disable is written either, because the node was never enabled.
    EXPECT_EQ(Journal::Take(), "shy.create ");
    shy->SetActive(true);
    EXPECT_EQ(Journal::Take(), "shy.enable ");
}

TEST_F(Lifecycles, DestructionWaitsForTheEndOfTheFrameAndThenExpiresReferences) {
    const Ref<Node> parent = Load(R"({"name": "p", "components": {"Witness": {"rescuesOnDestroy": "saved"}},
        "children": [{"name": "lost", "components": {"Witness": {}}}, {"name": "saved", "components": {"Witness": {}}}]})");
    const Ref<Witness> lost = Find<Witness>("lost");
    int calls = 0;
    const auto callback = lost->WhileAlive([&] { ++calls; });

    parent->Destroy();
    // A second request before the end of the frame adds nothing: the destroy hook appears once in
    // the journal.
    parent->Destroy();
    // The node is only marked so far, so the guarded callback still runs. The call after the frame
    // does nothing, which leaves the count at 1.
    callback();
    EXPECT_TRUE(lost);
    RunFrames();
    callback();

    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(parent);
    EXPECT_THROW(lost->Enabled(), NullError);
    EXPECT_THAT(Journal::Take(),
                testing::EndsWith("p.disable lost.disable saved.disable p.destroy saved.enable lost.destroy "));
    EXPECT_TRUE(Find<Witness>("saved")->IsActiveAndEnabled());
}

TEST_F(Lifecycles, AHookThatThrowsIsCountedAndStopsNobodyElse) {
    Load(
        R"([{"name": "bad", "components": {"Witness": {"throws": true}}}, {"name": "good", "components": {"Witness": {}}}])");
    RunFrames();
    EXPECT_THAT(Journal::Take(), testing::EndsWith("bad.update good.update "));
    // Create, enable, first run and update each throw once, which makes 4. The assignment inside
    // the check also tells the fixture how many exceptions to expect.
    EXPECT_EQ(Log::CountOf("bad:Witness: as asked"), expectedExceptions = 4);
    // Otherwise the hooks run while the world is torn down would throw as well and spoil that
    // count.
    Find<Witness>("bad")->throws = false;
}

TEST_F(Lifecycles, TwoWorldsShareNothing) {
    const Ref<Witness> old = Make<Witness>();
    const int firstDraw = Random::Range(0, 1'000'000);
    Time::SetScale(0);
    StartTimer(0, [] { ADD_FAILURE() << "a timer of the old world"; });

    Restart();
    RunFrames();

    EXPECT_FALSE(old);
    EXPECT_EQ(Journal::Take(), "");
    EXPECT_EQ(Time::FrameCount(), 1);
    EXPECT_EQ(Time::Scale(), 1);
    // The same seed starts the new world's sequence over, so its first draw repeats the old one.
    EXPECT_EQ(Random::Range(0, 1'000'000), firstDraw);
}

}  // namespace
}  // namespace Engine
