/*
 * Gives UI tests a canvas built from a JSON fragment, and pointer input measured from the middle
 * of the screen. Loading and each pointer event are followed by RunFrames, so a test can check the
 * outcome straight after the call; a Click therefore runs frames between its press and its
 * release.
 */
#pragma once

#include "engine/input/input.h"
#include "engine/ui.h"
#include "engine/ui/inspect.h"
#include "support/engine/world_test.h"

namespace Engine {

/// One overlay canvas whose units are the pixels of the 540 x 960 screen.
class UiTest : public WorldTest {
protected:
    static inline const Vec2 kCentre{270, 480};

    void Show(std::string_view children) {
        // The doubled braces are fmt escapes for literal ones. The single {} takes the children:
        // JSON objects parted by commas, or an empty text for a bare canvas.
        Load(fmt::format(R"({{"name": "Canvas", "children": [{}],
                              "components": {{"Canvas": {{}}, "GraphicRaycaster": {{}}, "EventSystem": {{}}}}}})",
                         children));
        RunFrames();
    }

    /// Points are measured from the centre of the screen.
    void Down(Vec2 point) { Feed(Input::FeedPointerDown, point); }
    void MoveTo(Vec2 point) { Feed(Input::FeedPointerMove, point); }
    void Up(Vec2 point) { Feed(Input::FeedPointerUp, point); }
    void Click(Vec2 point) {
        Down(point);
        Up(point);
    }

    static std::vector<std::string> PressableNames() {
        std::vector<std::string> names;
        for (const Ui::Pressable& pressable : Ui::Pressables()) names.push_back(pressable.name);
        return names;
    }

private:
    void Feed(void (*feed)(Vec2), Vec2 point) {
        feed(kCentre + point);
        RunFrames();
    }
};

}  // namespace Engine
