#pragma once

#include "engine/core/ref.h"
#include "framework/core/horvik_singleton.h"

namespace engine {
class GameObject;
}

namespace game {

// The bushes before the clock shop, lit by its windows while the shop is lit.
class ClockshopBushes : public HorvikSingleton<ClockshopBushes> {
 public:
  engine::Ref<engine::GameObject> litBushes;
  engine::Ref<engine::GameObject> defaultBushes;

  // Without bushes in the scene, nothing.
  static void SetActive(bool active);
};

}  // namespace game
