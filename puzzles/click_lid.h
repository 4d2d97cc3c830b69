#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// A two-winged lid: a tap on a wing or on any other target carrying this component opens
// both wings when that target counts itself closed, else closes them. Each wing turns
// towards its pose while its 0.8 s sequence runs, and the room's back object takes no tap
// meanwhile. The tap is judged from the pointer and the component's own ray, so no input
// block stops it.
class ClickLid : public engine::Component {
 public:
  static constexpr float kTapPixels = 15;
  static constexpr float kTurnSeconds = 0.8f;
  static constexpr float kDegreesPerSpeed = 10;  // degrees per second for a speed of 1

  // Scene values.
  engine::Ref<ClickLid> Left;  // the wings a tap moves
  engine::Ref<ClickLid> Right;
  engine::Ref<engine::Transform> targetOpen;  // only the rotations are used
  engine::Ref<engine::Transform> targetClosed;
  float speed = 1;
  engine::Ref<engine::GameObject> backButton;  // its collider is off while the wing turns

  bool isActive = false;  // a press on this target is in progress
  bool isClosing = false;
  bool isOpening = false;
  bool isClosed = true;  // and set again before the first frame; a wing still opening counts
                         // as closed
  engine::Vector3 mouseDownPosition{};  // pixels

  void Open();
  void Close();
  bool IveBeenTapped() const;

  void Start() override;
  void Update() override;

 private:
  engine::Routine RotateOpenPlease();
  engine::Routine RotateClosePlease();
  void TurnTowards(const engine::Transform* target, float maxDegrees);
  void BackButtonTappable(bool on);
};

}  // namespace game
