#pragma once

#include "support/framework/framework_test.h"

/// Tables of scene data, times and expected values, for whatever moves:
///
///     TIMELINES(Spinners,
///               {"ASpinnerTurnsInGameTime", R"("components": {"Spinner": {"speed": 90}})",
///                {{0, Call("Start")}, {1, Shows(Angle, 90, 2)}, {1, Pause()}, {2, Shows(Angle, 90, 2)}}});
///
/// A `target` is the name of a node, or "Node:Type". Without a type it is the node's last component where one is
/// needed.

namespace Orvik::Timelines {

/// What happens `time` real seconds after the scene was loaded, at 60 frames a second.
struct Cue {
    float time;
    Action action;
};

struct Timeline {
    std::string name;
    /// The members of a node that is named "It", or a whole node or list of nodes.
    std::string scene;
    /// In the order of time.
    std::vector<Cue> cues;
    /// Boots the app first, for what needs sounds, saves or the second phase of a view. Sound 1 is then a real one.
    bool needsApp = false;
};

/// Positions and angles are local, and angles run from -180 to 180. `Alpha` is what an animator would fade.
enum Channel { X, Y, Z, Scale, ScaleY, Angle, AngleX, AngleY, Width, Height, Alpha };

/// A registered method, with its argument as JSON.
Action Call(std::string method, std::string argument = "", std::string target = "It");
Action SetActive(bool active, std::string target = "It");
/// Sets the time scale to 0.
Action Pause();

Action Shows(Channel channel, float expected, float tolerance = 0.001f, std::string target = "It");
Action IsActive(bool expected, std::string target = "It");
/// A described field, as the JSON of a save file.
Action Holds(std::string field, std::string json, std::string target = "It");
/// How often sound 1 has played.
Action Sounded(int times);

class TimelineTest : public FrameworkTest, public ::testing::WithParamInterface<Timeline> {};

void PrintTo(const Timeline& timeline, std::ostream* out);

}  // namespace Orvik::Timelines

/// Makes a test of each row. It stands in the namespace `Orvik::Timelines`.
#define TIMELINES(Table, ...)                                                                              \
    INSTANTIATE_TEST_SUITE_P(Table, TimelineTest, ::testing::ValuesIn(std::vector<Timeline>{__VA_ARGS__}), \
                             ::testing::PrintToStringParamName())
