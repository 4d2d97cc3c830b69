#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

// A torn ticket at the station: a tap on it (a press through the input service and a
// release less than 30 pixels away) shows its half up close.
class ClickTicket : public engine::Component {
 public:
  static constexpr float kTapPixels = 30;

  engine::Ref<engine::GameObject> ticketHalf;
  engine::Ref<engine::Collider> col;    // own, taken when enabled
  bool isActive = false;                // pressed
  engine::Vector3 mouseDownPosition{};  // pixels

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Controll_onTappedCollider(engine::Collider* collider, bool tapStart);
};

}  // namespace game
