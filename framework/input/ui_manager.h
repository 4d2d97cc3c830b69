#pragma once

#include <vector>

#include "framework/core/event.h"

namespace engine {
class GameObject;
}

namespace game {

// Decides in the frames of a press and a release whether the pointer is over the
// canvas UI; a hit blocks the world tap of that frame.
class UIManager {
 public:
  // Both carry true for a press, false for a release.
  static inline Event<bool> onUITap;
  static inline Event<bool> onNoUITap;
  static inline bool TappedUI = false;

  // The radio's station slider is dragged or the level-1 moth flies.
  static bool UI_Blocked();
  static void TapCheck();
  static void UIRaycast();
  // One of the last cast's hits is exactly this object (a child does not count).
  static bool PointAt(const engine::GameObject* objectInQuestion);
  static std::size_t hitCount();
};

}  // namespace game
