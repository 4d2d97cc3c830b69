#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

// A small envelope that reveals a key when tapped; a drag of 30 pixels or more over it
// reveals nothing.
class OpenEnvelope : public engine::Component {
 public:
  static constexpr float kTapPixels = 30;

  engine::Ref<engine::GameObject> key;
  engine::Ref<engine::Collider> col;
  bool isActive = false;
  engine::Vector3 mouseDownPosition{};

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

}  // namespace game
