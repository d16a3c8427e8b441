/*
 * Tests small scene behaviours on a booted app. Most tests load a node from a few lines of JSON,
 * let time run, and look at what the behaviour left behind: rented effects, sounds played, angles
 * or material values. Effects come from two pools that the fixture sets up, and the sound "coin"
 * serves as a counter. Many waits end just before and just after a limit, so a changed duration in
 * the JSON needs its waits changed as well.
 */
#include "core/pools/pool_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/reflect/json.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "foundation/scene/picking.h"
#include "support/engine/vector_matchers.h"
#include "support/framework/framework_test.h"
#include "ui/behaviours/hit_views.h"
#include "ui/behaviours/material_setter.h"
#include "ui/behaviours/rent_effect_script.h"
#include "ui/behaviours/rotators.h"

namespace Orvik {
namespace {

/// Effect 0 stays until it is returned, effect 1 has a `ReturnViewScript`, and sound 4 is "coin".
class BehavioursTest : public FrameworkTest {
protected:
    // The pools and the sound table are described before `Boot`, so that the app starts with them.
    void SetUp() override {
        AddNode("Pools", R"([{"name": "Lasting", "active": false, "components": {"EffectView": {"destroyAfter": 0}}},
            {"name": "Brief", "active": false,
             "components": {"EffectView": {"destroyAfter": 0}, "ReturnViewScript": {"timeReturn": 2}}}])");
        Configure("Pools", R"({"PoolManager": {"effectDescriptors": [[0, "Lasting"], [1, "Brief"]]}})");
        Configure("Audio", R"({"AudioSource": {},
            "AudioManager": {"oneShotAudioSourceSound": ":AudioSource", "soundDictionary": [[4, "coin"]]}})");
        Boot();
    }

    // Doubled braces are literal in `fmt`, so `"Button": {}` becomes `{"name": "Subject",
    // "components": {"Button": {}}}`.
    Ref<Node> With(std::string_view components) {
        return Load(fmt::format(R"({{"name": "Subject", "components": {{{}}}}})", components));
    }
    static Pool<EffectView>& Effects(int key = 0) { return BaseFrameworkView::PoolManager().effects[key]; }
};

TEST_F(BehavioursTest, EffectsComeInARowAtThePresetOffsetsUnlessCoolingDown) {
    const auto script = With(R"("RentEffectScript": {"rentWorldCurrentPos": true, "multiAndInterval": [3, 0.2],
        "coolDown": [1, 1], "soundOnRent": 4, "actionIndex": 6, "presetOffset": true,
        "presetOffsets": [[10, 0, 0], [11, 0, 0], [12, 0, 0]]})")
                            ->GetComponent<RentEffectScript>();
    // Lets the cool-down of one second run out before the first start.
    RunSeconds(1.1f);
    script->StartAction();
    RunSeconds(0.3f);
    // Effects come 0, 0.2 and 0.4 seconds after the start, so two are out at 0.3.
    EXPECT_EQ(Effects().Count(), 2);
    RunSeconds(0.2f);
    // Half a second after the first start the script is still cooling down. This call must add
    // nothing, which the three places and three sounds below confirm.
    script->StartAction();
    RunSeconds(1);

    std::vector<float> places;
    for (const auto& effect : Effects().ActiveItems) places.push_back(effect->GetNode().Position().x);
    // The first effect stands at the second offset, and the third wraps round to the first offset.
    EXPECT_THAT(places, testing::ElementsAre(11, 12, 10));
    EXPECT_EQ(Effects()[0]->GetIndex(), 6);
    EXPECT_EQ(TimesPlayed("coin"), 3);
}

TEST_F(BehavioursTest, AReturnTimerBelongsToOneRental) {
    const Ref<EffectView> effect = Effects(1).Rent();
    effect->Return();
    RunSeconds(1.5f);
    ASSERT_EQ(Effects(1).Rent(), effect);
    // Now 3 seconds after the first rental and 1.5 after the second. A timer left over from the
    // first would have returned the effect at 2 seconds.
    RunSeconds(1.5f);
    EXPECT_EQ(Effects(1).Count(), 1);
    // Brings the second rental to 2.1 seconds, just past its own limit of 2.
    RunSeconds(0.6f);
    EXPECT_EQ(Effects(1).Count(), 0);
}

TEST_F(BehavioursTest, AHitViewTakesItsContactsAfterTheWarmUpEachTimeItIsShown) {
    // The first script rents effect 0 through the hit view, which takes two contacts. The second
    // rents effect 1 and plays the coin through the trigger, which has no such limit. The pool
    // count and the sound count therefore tell the two apart.
    const auto view = With(R"("SphereCollider": {"isTrigger": true}, "RentEffectScript": {},
        "HitView3D": {"takes": 2, "onCollide": ["."]},
        "RentEffectScript#2": {"soundOnRent": 4, "keyIndex": 1}, "HitView3DTrigger": {"scripts": [":RentEffectScript#2"]})");
    // Each ball touches the view for two frames and is then destroyed. The two frames after that
    // let the contact end, so that the next ball makes a new one.
    const auto hit = [&](int times) {
        for (int i = 0; i < times; ++i) {
            const auto ball = With(R"("SphereCollider": {})");
            RunFrames(2);
            ball->Destroy();
            RunFrames(2);
        }
    };
    const auto showAgain = [&] {
        view->SetActive(false);
        view->SetActive(true);
    };
    showAgain();
    RunFrames(2);
    // Falls within the warm-up, so the hit view ignores it, but the trigger still sounds.
    hit(1);
    RunSeconds(0.6f);
    hit(3);
    // Two of the three contacts count. Showing the view again allows two more, hence 4 below.
    EXPECT_EQ(Effects().Count(), 2);
    showAgain();
    RunSeconds(0.6f);
    hit(3);
    EXPECT_EQ(Effects().Count(), 4);
    // All contacts sound, the one in the warm-up included: 1 + 3 + 3.
    EXPECT_EQ(TimesPlayed("coin"), 7);
}

// The child's collider takes the ray, and its `parentView` of `..` leads to the owner, whose
// rotator is returned.
TEST_F(BehavioursTest, ARayOnAHitViewFindsItsParentView) {
    const auto owner = Load(R"({"name": "Owner", "position": [0, 0, 5], "components": {"ObservableRotate3D": {}},
        "children": [{"name": "Hit", "components": {"SphereCollider": {}, "HitView3D": {"parentView": ".."}}}]})");
    EXPECT_EQ(OrvikExtensions::RayCast3DNonAllocMinHitView3D<ObservableRotate3D>(Ray(), Physics::kAllLayers, {}, 1),
              owner->GetComponent<ObservableRotate3D>());
}

TEST_F(BehavioursTest, ATurnTakesItsAngleOverTheSpeedAndReplacesTheOneBefore) {
    const auto turner = With(R"("ObservableRotate3D": {"rotateSpeed": 90})")->GetComponent<ObservableRotate3D>();
    turner->Rotate(2);
    // Replaces the turn begun on the line before: at 90 degrees a second it is at 45 after half a
    // second and stays at 90 from one second on.
    turner->Rotate(1);
    RunSeconds(0.5f);
    EXPECT_NEAR(turner->GetNode().EulerAngles().y, 45, 3);
    RunSeconds(2);
    EXPECT_NEAR(turner->GetNode().EulerAngles().y, 90, 0.01f);
}

TEST_F(BehavioursTest, SpinnersTurnWhileTheGameIsPaused) {
    Time::SetScale(0);
    const auto smooth = With(R"("RotateScriptSmooth": {})");
    const auto ticking = With(R"("RotateScriptSnap": {})");
    RunSeconds(0.25f);
    // 30 degrees in a quarter of a second is 120 a second, or 2 for each frame at 60 frames a
    // second, so the tolerance allows for one frame.
    EXPECT_NEAR(smooth->LocalEulerAngles().z, 30, 2.1f);
    // The ticking one moves in whole steps and has made one of -90 degrees, so the comparison can
    // be exact.
    EXPECT_EQ(ticking->LocalEulerAngles().z, -90);
}

TEST_F(BehavioursTest, ParticlesSoundOnceForEachBurst) {
    const auto particles = With(R"("ParticleSystem": {"playOnEnable": false, "lifetime": [0.5, 0.5]},
                                   "ParticleSoundScript": {"sound": 4})")
                               ->GetComponent<ParticleSystem>();
    // Particles live half a second, so none are left when the next burst comes. Three bursts give
    // two sounds: one of them stays silent.
    for (const int burst : {80, 50, 80}) {
        particles->Emit(burst);
        RunSeconds(1);
    }
    EXPECT_EQ(TimesPlayed("coin"), 2);
}

TEST_F(BehavioursTest, AMaterialSetterWritesWhenItRegisters) {
    const auto node = With(R"("MeshRenderer": {}, "MaterialSetter": {"meshRenderer": ".", "propertyName": "wind",
        "condition": {"dataType": "Vector2", "valueFloat": 1, "valueFloat2": 2, "valueFloat3": 3}})");
    // A `Vector2` writes two numbers, so `valueFloat3` does not reach the material. Nothing calls
    // `Apply` here; registering is enough.
    EXPECT_THAT(node->GetComponent<Renderer>()->material->GetVector("wind"), IsAbout(Vec4(1, 2, 0, 0)));
}

TEST_F(BehavioursTest, AMaterialSetterWritesEachKindAndOnlyIntegersToTheSharedMaterial) {
    const auto node = With(R"("MeshRenderer": {"material": {}}, "MaterialSetter": {"meshRenderer": ".",
        "setOnRegister": false, "sharedMaterial": true})");
    MaterialSetter& setter = *node->GetComponent<MaterialSetter>();
    Renderer& renderer = *node->GetComponent<Renderer>();
    const Ref<MeshRenderer> neighbour = Make<MeshRenderer>();
    // Both renderers start on one material, so a write to the shared one also shows on the
    // neighbour. The integer case stands first, before a write of another kind parts the two.
    neighbour->material = renderer.material;
    const struct {
        const char* condition;
        Vec4 written;
        bool shared;
    } cases[] = {
        {R"({"dataType": "Int", "valueInt": 3})", {3, 0, 0, 0}, true},
        {R"({"dataType": "Float", "valueFloat": 0.5})", {0.5f, 0, 0, 0}, false},
        {R"({"dataType": "Boolean", "valueBool": true})", {1, 0, 0, 0}, false},
        {R"({"dataType": "Vector3", "valueFloat": 1, "valueFloat2": 2, "valueFloat3": 3})", {1, 2, 3, 0}, false},
        {R"({"dataType": "Point", "valueInt": 4})", {0, 0, 0, 0}, false}};
    int property = 0;
    for (const auto& [condition, written, shared] : cases) {
        // A fresh property for each case, so that a value from an earlier case cannot pass for
        // this one's. The kind `Point` is expected to write nothing, and its property reads as
        // zeros.
        setter.propertyName = "p" + std::to_string(++property);
        OverwriteFromJson(setter.condition, condition);
        setter.Apply();
        EXPECT_THAT(renderer.material->GetVector(setter.propertyName), IsAbout(written)) << condition;
        EXPECT_THAT(neighbour->material->GetVector(setter.propertyName), IsAbout(shared ? written : Vec4(0)))
            << condition;
    }
}

TEST_F(BehavioursTest, TheInputFilterKeepsLettersDigitsAndSpaces) {
    const auto field =
        With(R"("Label": {}, "InputField": {"label": "."}, "ValidDateInput": {})")->GetComponent<InputField>();
    RunFrames();
    // The `ë` stays because it is a letter, though not an ASCII one, while the slash, the `×` and
    // the exclamation mark go.
    field->SetText("Zoë 7/×!");
    EXPECT_EQ(field->Text(), "Zoë 7");
}

TEST_F(BehavioursTest, ASceneButtonReplacesTheScenes) {
    const auto node = With(R"("Button": {}, "LoadScene": {"sceneName": "plain"})");
    RunFrames();
    node->GetComponent<Button>()->Click();
    EXPECT_TRUE(RunUntil([] { return static_cast<bool>(Scenes::Find("plain")); }));
    // A reference to a destroyed node tests as false, so the scene with the button is gone.
    EXPECT_FALSE(node);
}

TEST_F(BehavioursTest, TheKillSwitchHidesItsNodeAtTheCheckAfterTheFetch) {
    SetRemote(R"({"no_banner": true})");
    const auto node = With(R"("RemoteConfigDisableOnDevice": {"key": "no_banner"})");
    const auto spared = With(R"("RemoteConfigDisableOnDevice": {"key": "unknown"})");
    // The check comes about 5 seconds after the node is loaded: the node is still shown at 4.9 and
    // hidden at 5.1. A key that the remote data lacks leaves its node alone.
    RunSeconds(4.9f);
    EXPECT_TRUE(node->ActiveSelf());
    RunSeconds(0.2f);
    EXPECT_FALSE(node->ActiveSelf());
    EXPECT_TRUE(spared->ActiveSelf());
}

}  // namespace
}  // namespace Orvik
