#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"
#include "framework/input/tap_colliders.h"
#include "interface/local_ui_show.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

// The ticket-booth button in the well's chest: tappable once the machine is open, it
// rises out of the chest, is shown in the item overlay and taken ("01.GotButton" is set
// only when the overlay is done). Input is blocked while it rises.
class GetTicketKey : public TapUpCollider {
 public:
  static inline bool FoundTicketBoothButton = false;  // key "01.GotButton"
  static constexpr float kRise = 2;                   // local units up, over one second
  static constexpr int kOverlayOrder = 31;            // above the overlay's backdrop

  engine::Ref<engine::GameObject> button;
  engine::Ref<engine::SpriteRenderer> buttonRenderer;
  LocalUIShow localUIShow;

  // A tap was taken and its show has not yet ended: further taps are ignored.
  bool taking() const { return taking_; }

  void Awake() override;
  void Update() override;
  void TapReaction() override;
  void OnDisabled() override;

  engine::Routine RiseRoutine();

 private:
  bool taking_ = false;
  bool rising_ = false;
  engine::Vector3 riseStart_{};
};

}  // namespace game
