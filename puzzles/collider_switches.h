#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
}

namespace game {

// Collider switches that the scenes call by name (animation events and the like).

// Switches the collider of its own object off for good.
class DisableCollider : public engine::Component {
 public:
  void VanishIntoTheNight();
};

// Switches the collider of its own object off for a moment.
class DisableColliderForSec : public engine::Component {
 public:
  static constexpr float kSeconds = 0.4f;

  // Off now, on again kSeconds later; a second call meanwhile does not put that off.
  void NoMoreLight();

 private:
  engine::Routine LightUnavailable();
};

// Switches the colliders of six light objects off for a moment.
class DisableLightColliders : public engine::Component {
 public:
  static constexpr float kSeconds = 0.4f;

  // Scene values, each carrying a collider.
  engine::Ref<engine::GameObject> light1;
  engine::Ref<engine::GameObject> light2;
  engine::Ref<engine::GameObject> light3;
  engine::Ref<engine::GameObject> light4;
  engine::Ref<engine::GameObject> light5;
  engine::Ref<engine::GameObject> light6;

  // All off now, all on again kSeconds later; a second call meanwhile does not put that off.
  void NoMoreLight();

 private:
  void SwitchAll(bool on);
  engine::Routine LightUnavailable();
};

}  // namespace game
