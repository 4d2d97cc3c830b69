#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
}

namespace game {

// A prop that posts a sound when tapped: a press through the input service on its
// collider, and a release less than 15 pixels from the press. A drag posts nothing.
class ClickToPlaySound : public engine::Component {
 public:
  static constexpr float kTapPixels = 15;

  std::string sound;                    // scene value: the event posted on a tap
  bool isActive = false;                // pressed
  engine::Vector3 mouseDownPosition{};  // pixels
  engine::Ref<engine::Collider> col;    // own, looked up when enabled

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

}  // namespace game
