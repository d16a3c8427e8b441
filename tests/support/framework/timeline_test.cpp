/*
 * Plays timelines: a scene and a list of cues, each an action at a time in seconds. The functions
 * build those actions, which look up their target only when they run, so a timeline can be written
 * down before its scene exists. The test loads the scene, runs frames up to each cue and then
 * performs its action.
 */
#include "support/framework/timeline_test.h"

#include "animation/core/alpha_target.h"
#include "engine/audio/audio_source.h"

namespace Orvik::Timelines {
namespace {

// Only the part before the colon names the node, and hidden nodes are found too.
Node& NodeOf(std::string_view target) { return *Scenes::FindNode(Split(target, ':').front(), Inactive::Include); }

// A target such as "Box:Label" picks the first component of that type. Without a colon the last
// component on the node is taken.
Component& ComponentOf(std::string_view target) {
    const auto components = NodeOf(target).GetComponents<Component>();
    const auto parts = Split(target, ':');
    if (parts.size() == 1) return *components.at(components.size() - 1);
    for (const auto& component : components) {
        if (component->GetType().Name() == parts[1]) return *component;
    }
    throw std::out_of_range(fmt::format("there is no {}", target));
}

float Read(const Node& node, Channel channel) {
    switch (channel) {
        case X:
        case Y:
        // The distance between channels is the index of the axis: Y - X is 1, which reads y. Each
        // group of channels must therefore stay together and in axis order.
        case Z: return node.LocalPosition()[channel - X];
        case Scale:
        case ScaleY: return node.LocalScale()[channel - Scale];
        case Angle: return DeltaAngle(0, node.LocalEulerAngles().z);
        case AngleX:
        case AngleY: return DeltaAngle(0, node.LocalEulerAngles()[channel - AngleX]);
        case Width:
        case Height: return node.Size()[channel - Width];
        case Alpha: return AlphaTarget::Of(node).Alpha();
    }
    throw std::out_of_range("channel");
}

}  // namespace

Action Call(std::string method, std::string argument, std::string target) {
    // The strings are captured by copy because the action runs long after this function has
    // returned.
    return [=] { SceneEvent{{{ComponentOf(target), method, {argument}}}}.Invoke(); };
}

Action SetActive(bool active, std::string target) {
    return [=] { NodeOf(target).SetActive(active); };
}

Action Pause() {
    // Cues after a pause are still reached, because the test counts frames and not scaled time.
    return [] { Time::SetScale(0); };
}

Action Shows(Channel channel, float expected, float tolerance, std::string target) {
    return [=] { EXPECT_NEAR(Read(NodeOf(target), channel), expected, tolerance) << target; };
}

Action IsActive(bool expected, std::string target) {
    return [=] { EXPECT_EQ(NodeOf(target).ActiveSelf(), expected) << target; };
}

Action Holds(std::string field, std::string json, std::string target) {
    return [=] {
        const Value value = ValueOfObject(ComponentOf(target)).Field(field);
        ASSERT_TRUE(value) << target << " has no field " << field;
        // The comparison is by text, so the expected JSON must be written exactly as WriteJson
        // writes it.
        EXPECT_EQ(WriteJson(value), json) << target << "." << field;
    };
}

Action Sounded(int times) {
    return [=] { EXPECT_EQ(TimesPlayed("coin"), times); };
}

// GoogleTest finds this overload by itself and prints a timeline's name as the parameter.
void PrintTo(const Timeline& timeline, std::ostream* out) { *out << timeline.name; }

TEST_P(TimelineTest, Plays) {
    const Timeline& timeline = GetParam();
    if (timeline.needsApp) {
        // The clip named here is the one that Sounded counts. The change must come before Boot to
        // take effect.
        Configure("Audio", R"({"AudioSource": {},
            "AudioManager": {"oneShotAudioSourceSound": ".", "soundDictionary": [[1, "coin"]]}})");
        Boot();
    }
    // A scene that starts with a quote is only the inside of a node: "size": [9, 9] becomes a node
    // named It with that size.
    Load(Trim(timeline.scene).starts_with('"') ? R"({"name": "It", )" + timeline.scene + "}" : timeline.scene);

    int frame = 0;
    for (int i = 0; i < Count(timeline.cues); ++i) {
        const Cue& cue = timeline.cues[i];
        SCOPED_TRACE(fmt::format("cue {} at {} s", i, cue.time));
        // The frame number carries over from cue to cue, so times count from the load: cues at 0.5
        // and 0.75 seconds run after frames 30 and 45. Cues must be in order of time, as an
        // earlier one would run late.
        for (; frame < RoundToInt(cue.time / kFrame); ++frame) RunFrames();
        cue.action();
    }
}

// Without this, GoogleTest reports a failure in a program that supplies no timelines.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(TimelineTest);

}  // namespace Orvik::Timelines
