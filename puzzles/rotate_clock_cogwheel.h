#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/core/warn_once.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class SoundWheel;

// A gear of the clock machine, grabbed through the input service and turned round its
// centre like a knob; its meshing partner turns the other way while it is held, and it
// settles on one of 20 steps when let go. The `left` gear of a pair speaks (drag sounds
// and speed); the other clicks through its SoundWheel.
class RotateClockCogwheel : public engine::Component {
 public:
  static constexpr int kSteps = 20;
  static constexpr float kSnapSpeed = 10;

  engine::Ref<engine::GameObject> cogWheel;  // scene value: the meshing partner
  float smoothAngle = 0;                     // degrees per frame, smoothed: the turning speed
  bool left = false;                         // scene value: the gear that speaks
  bool isActive = false;                     // held
  engine::Ref<engine::Collider> col;         // own, looked up when enabled
  // World Euler y and x when enabled, which the partner keeps.
  float yRot = 0;
  float xRot = 0;
  float mapSpeed = 0;                  // last "drag_speed" sent
  engine::Ref<SoundWheel> soundWheel;  // on this object, looked up when enabled unless left
  float ang = 0;                       // degrees about z; the snap eases it
  float baseAngle = 0;                 // degrees, the finger's angle less the gear's at the grab

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void OnTappedCollider(engine::Collider* collider, bool tapStart);
  WarnOnce warnedNoPartner_;
};

}  // namespace game
