#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

// Shows a menu object as soon as its collider is pressed (a press, not a tap).
class OpenTitleMenu : public engine::Component {
 public:
  engine::Ref<engine::Collider> col;     // the collider to press, set in the scene
  engine::Ref<engine::GameObject> menu;  // shown by the press
  bool isActive = false;                 // a press on col came this frame

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void Controll_onTappedCollider(engine::Collider* collider, bool tapStart);
};

}  // namespace game
