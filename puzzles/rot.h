#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Collider;
}

namespace game {

// A handle (a hand of a clock to be set) that points at the finger while held, drawn one
// unit toward the camera, and settles on one of 48 steps of 7.5 degrees when let go. It
// reads the pointer itself, so nothing of the input service's blocking stops it.
class Rot : public engine::Component {
 public:
  static constexpr int kSteps = 48;
  static constexpr float kSnapSpeed = 10;  // the snap lasts 1 / speed seconds
  // The handle's up axis points this many degrees clockwise of the finger's direction.
  static constexpr float kPointerOffset = 87;

  // The handle's world position, recorded before the first frame.
  float handleYpos = 0;
  float handleXpos = 0;
  float handleZpos = 0;
  int settime = 0;                         // 1 once SetTime locked the handle for good
  bool isActive = false;                   // held
  float angle = 0;                         // degrees, local z; the snap eases it
  engine::Ref<engine::Collider> collider;  // own, recorded before the first frame

  // Locks the handle: no more grabs; a handle held now still goes back and snaps on release.
  void SetTime() { settime = 1; }
  // The pointer's ray from the main camera meets this object's collider first.
  bool IveBeenTapped() const;

  void Start() override;
  void Update() override;
};

}  // namespace game
