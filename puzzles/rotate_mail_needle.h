#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Collider;
}

namespace game {

// A needle of a post-box lock, grabbed through the input service and turned round its
// centre like a knob, settling on one of 8 steps when let go; it posts the post box's
// metal sounds and sends its turning speed.
class RotateMailNeedle : public engine::Component {
 public:
  static constexpr int kSteps = 8;
  static constexpr float kSnapSpeed = 10;

  bool isActive = false;              // held
  engine::Ref<engine::Collider> col;  // own, looked up when enabled
  float ang = 0;                      // degrees about z; the snap eases it
  float baseAngle = 0;                // degrees, the finger's angle less the needle's at the grab
  float smoothAngle = 0;              // degrees per frame, smoothed: the turning speed
  float mapSpeed = 0;                 // last "drag_speed" sent

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnTappedCollider(engine::Collider* collider, bool tapStart);
};

}  // namespace game
