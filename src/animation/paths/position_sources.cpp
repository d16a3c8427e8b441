/*
 * Looks up a named place through the screen root or the game controller, and gives it as a node or
 * a world position. The canvas position is derived from the world position in the base class, so a
 * kind need not supply it.
 */
#include "animation/paths/position_sources.h"

#include "foundation/collections/present_entries.h"
#include "foundation/scene/screen_space.h"
#include "game/flow/base_game_controller.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

ENGINE_REGISTER(GetPosScript, GetPosLocationScript, GetPosScriptGameLocation);

Vec2 GetPosScript::GetAnchorPos() const { return FrameworkExtensions::WorldToPositionInCanvas(GetWorldPos()); }

Ref<Node> GetPosLocationScript::GetRectTransformTarget() const {
    return BaseFrameworkView::ScreenRoot().GetLocation(location);
}

Vec3 GetPosLocationScript::GetWorldPos() const {
    const Ref<Node> anchor = GetRectTransformTarget();
    // Without an anchor the answer is the world's origin.
    return IsPresent(anchor, "null target") ? anchor->Position() : Vec3(0);
}

Ref<Node> GetPosScriptGameLocation::GetRectTransformTarget() const {
    return BaseFrameworkView::BaseGameController().GetGameLocationEnum(location);
}

Vec3 GetPosScriptGameLocation::GetWorldPos() const {
    return BaseFrameworkView::BaseGameController().GetWorldPos(location);
}

}  // namespace Orvik
