#include "state.h"

#include "engine/core.h"
#include "engine/services/overlay.h"
#include "engine/ui/inspect.h"
#include "window_pixels.h"

namespace Brannoc::Drive {
namespace {

using namespace Engine;

Json Buttons() {
    Json buttons = Json::array();
    for (const Ui::Pressable& button : Ui::Pressables()) {
        const Vec2Int pixel = ToWindowPixel(button.point);
        buttons.push_back({{"name", button.name}, {"x", pixel.x}, {"y", pixel.y}});
    }
    return buttons;
}

}  // namespace

void DescribeState(Json& state) {
    const std::optional<std::string> overlay = Overlay::Kind();
    state["overlay"] = overlay ? Json(*overlay) : Json();
    state["buttons"] = Buttons();
    state["texts"] = Ui::VisibleTexts();
    state["exceptions"] = CaughtExceptionCount();
}

}  // namespace Brannoc::Drive
