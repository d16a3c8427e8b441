#pragma once

#include "foundation/prelude.h"

/// Single coordinates of a node's position.
namespace Orvik::OrvikExtensions {

void SetX(const Ref<Node>& node, float value);
void SetY(const Ref<Node>& node, float value);
void SetZ(const Ref<Node>& node, float value);

void SetLocalX(const Ref<Node>& node, float value);
void SetLocalY(const Ref<Node>& node, float value);
void SetLocalZ(const Ref<Node>& node, float value);
void AddLocalX(const Ref<Node>& node, float value);

void SetAnchorX(const Ref<Node>& node, float value);
/// Adds to the anchored x.
void AddAddX(const Ref<Node>& node, float value);

Vec2 GetXzVector2(const Ref<Node>& node, bool world);

}  // namespace Orvik::OrvikExtensions
