#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/core/horvik_singleton.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// The black plane in front of the title camera that the title fades to before a level
// loads.
class MenuFade : public HorvikSingleton<MenuFade> {
 public:
  static constexpr float kSpeed = 1.5f;  // per second: the fade takes about 0.67 s

  engine::Ref<engine::SpriteRenderer> fadePlane;  // covers the title camera's view

  // Enables the plane and fades it from clear to black; ends on the step after it is
  // opaque. Without a plane it logs and ends at once.
  engine::Routine FadeOutAnim();
};

}  // namespace game
