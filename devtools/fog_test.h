#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace game {

// Shows and hides its things every ten seconds.
class FogTest : public engine::Component {
 public:
  static constexpr float kPeriod = 10;  // seconds
  std::vector<engine::Ref<engine::GameObject>> things;
  float time = 0;
  bool visible = true;

  void Update() override;
};

}  // namespace game
