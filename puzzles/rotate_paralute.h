#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Collider;
}

namespace game {

class SoundWheel;

// A plain ratchet wheel, grabbed through the input service and turned round its centre
// like a knob, settling on one of 16 steps when let go; it clicks through the SoundWheel
// on its object, if it has one, however it turns.
class RotateParalute : public engine::Component {
 public:
  static constexpr int kSteps = 16;
  static constexpr float kSnapSpeed = 10;

  bool isActive = false;               // held
  engine::Ref<engine::Collider> col;   // own, looked up when enabled
  float ang = 0;                       // degrees about z; the snap eases it
  engine::Ref<SoundWheel> soundWheel;  // on this object, looked up when enabled; may be missing
  float baseAngle = 0;                 // degrees, the finger's angle less the wheel's at the grab

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void OnTappedCollider(engine::Collider* collider, bool tapStart);
};

}  // namespace game
