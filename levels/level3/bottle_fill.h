#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/animation_curve.h"
#include "engine/math/vector3.h"
#include "framework/input/tap_colliders.h"
#include "interface/local_ui_show.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
class Typeset;
}  // namespace engine

namespace game {

class VerticalSwipeCam;
class Whisp;

// The final jar at the top of the tower: one tap climbs the camera to it, holds it up,
// stops the play time and fills the jar with the wisp and the minutes played; the next
// press puts it back, the camera glides up, the sister's closing text types out and the
// fade gives way to the time screen.
class BottleFill : public TapUpCollider {
 public:
  static constexpr int kLidOpenOrder = 98;
  static constexpr int kLidClosedOrder = 101;
  static constexpr int kWhispFront = 200;
  static constexpr int kWhispInside = 99;
  static constexpr float kEndFade = 4;
  static inline const engine::Vector3 kCamEnd{0, 51.59f, 0};

  LocalUIShow bottle;
  engine::Ref<engine::Typeset> tmp;  // the minutes on the jar
  engine::Ref<engine::Transform> lid;
  engine::Ref<engine::SpriteRenderer> lidSprite;
  engine::AnimationCurve lidUp = engine::AnimationCurve::Linear(0, 0, 1, 0.6f);
  engine::AnimationCurve lidRight = engine::AnimationCurve::Linear(0, 0, 1, 0.4f);
  engine::AnimationCurve lidAngle = engine::AnimationCurve::Linear(0, 0, 1, -35);
  engine::Ref<Whisp> whisp;
  engine::AnimationCurve whispUp = engine::AnimationCurve::Linear(0, 0, 1, -0.9f);
  engine::AnimationCurve whispSize = engine::AnimationCurve::Linear(0, 1, 1, 0.3f);
  engine::AnimationCurve whispAlpha = engine::AnimationCurve::EaseInOut(0, 1, 1, 0.6f);
  engine::Ref<VerticalSwipeCam> cam;
  engine::Ref<engine::GameObject> tower;       // hidden at the end; may be unset
  engine::Ref<engine::GameObject> timeScreen;  // shown at the end; may be unset
  engine::Vector3 whispEnd;
  engine::Vector3 lidClosed;
  engine::Ref<engine::Transform> camTransform;

  void Awake() override;
  void TapReaction() override;

  engine::Routine AnimCamAndClick();
  engine::Routine BottleFillAnim();
  engine::Routine CamEndMove();

  // The text shown on the jar for these minutes played ("0" draws a random number).
  static std::string JarText(const std::string& minutes);

 private:
  void LidPose(float u);
  void WhispPose(float u);
  void PutBack();
};

}  // namespace game
