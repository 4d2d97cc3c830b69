#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"
#include "framework/input/tap_colliders.h"
#include "interface/local_ui_show.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// The level-2 post box: with the envelope carried a tap posts it (the letter slides into
// the box and a receipt comes out); otherwise the flap only rattles.
class ClickPostBox : public TapUpCollider {
 public:
  static constexpr float kFlapSwing = 14.623f;  // degrees about x

  engine::Ref<engine::GameObject> reciept;  // carries an animator
  engine::Ref<engine::GameObject> topHatch;
  engine::Ref<engine::GameObject> vCam;     // its VerticalSwipeCam is switched off
  engine::Vector3 fromAnchor{};             // the flap's world Euler angles at rest
  engine::Vector3 toAnchor{};               // and swung
  float duration = 0.2f;                    // seconds each way
  static inline bool GotEnvelope = false;   // key "02.GotLetter"
  static inline bool SendEnvelope = false;  // key "02.SendLetter"
  LocalUIShow localUIShow;                  // the letter in the overlay
  engine::Ref<engine::Transform> letterInBoxPos;

  static constexpr float kReceiptEnd = 0.999f;  // seconds of the receipt's animation

  void Awake() override;
  void Start() override;
  void TapReaction() override;
  void OnEnabled() override;
  void OnDisabled() override;

  engine::Routine LidSwingAnim(engine::Vector3 startPos, engine::Vector3 endPos);
  engine::Routine PutLetterIntoBox();

 private:
  bool posting_ = false;
};

}  // namespace game
