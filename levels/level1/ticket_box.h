#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

// The ticket that rises out of the opened jack-in-the-box: its animator's "Take001" carries
// it out while it grows from 12 to 22 over a second. An open box shows it risen.
class TicketBox : public engine::Component {
 public:
  engine::Ref<engine::Animator> animator;  // "Take001" carries the ticket out
  engine::Ref<engine::GameObject> ticket;

  static constexpr const char* kState = "Take001";
  static constexpr float kStartScale = 12;
  static constexpr float kEndScale = 22;

  void ShowTheTicket();
  bool growing() const { return growing_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Grow();

  bool growing_ = false;
};

}  // namespace game
