#pragma once

#include "engine/core/ref.h"
#include "framework/input/tap_colliders.h"
#include "interface/local_ui_show.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// The hole of the booth's missing arrow button: once the button has been found in the
// well, a tap flies it in from the item overlay and mounts it ("01.UsedButton").
class TicketBoothButtonInserter : public TapUpCollider {
 public:
  static inline bool InsertedIt = false;  // key "01.UsedButton"

  engine::Ref<engine::GameObject> button;     // the button as mounted in the booth
  engine::Ref<engine::GameObject> hole;       // the empty hole
  engine::Ref<engine::Transform> animButton;  // the one that flies in
  LocalUIShow localUIShow;
  engine::Ref<engine::Transform> buttonEndPos;  // nothing reads it
  bool startedTapOnCollider = false;            // nothing reads it

  // A tap was taken and its flight has not yet ended: further taps are ignored.
  bool inserting() const { return inserting_; }

  void Awake() override;
  void TapReaction() override;

  // The inserted look: no collider, no flying button, the mounted one, no hole.
  void PutTheButtonIn();

 private:
  bool inserting_ = false;
};

}  // namespace game
