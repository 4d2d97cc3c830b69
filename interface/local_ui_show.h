#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "framework/core/pos_rot_scl.h"

namespace engine {
class Transform;
}

namespace game {

// What a pick-up hands to the inspection overlay: the item, its pose there and its
// sparkle. Plain scene data; a builder fills it on the pick-up component.
struct LocalUIShow {
  // The object that flies; its parent is the space it is posed in.
  engine::Ref<engine::Transform> transform;
  // Pose relative to the overlay's anchors: position and Euler degrees in the anchor's
  // space; the scale is the item's local scale while shown.
  PosRotScl showValue;
  // Spark anchors; empty shows no sparks.
  std::vector<engine::Ref<engine::Transform>> sparklePoints;
  // Posted on the item's object when it is taken or used; empty for none.
  std::string soundID;
};

}  // namespace game
