#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace game {

class BarrelManager;

// One barrel of the older variant: polls the pointer itself; a tap on its own collider
// (less than 15 pixels of movement) counts a press.
class ClickBarrel : public engine::Component {
 public:
  enum class Barrel { None = 0, Barrel1 = 1 };
  static constexpr float kTapPixels = 15;

  engine::Ref<BarrelManager> barMan;
  bool isActive = false;
  Barrel barrel = Barrel::Barrel1;
  engine::Vector3 mouseDownPosition{};

  void Update() override;
};

}  // namespace game
