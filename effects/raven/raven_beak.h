#pragma once

#include "effects/raven/head_neck_pose.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/animation_curve.h"
#include "engine/math/vector2.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

// The raven's beak: opens by lerp, caws on its own every 9 to 24 s of real time (while
// canCraw is set) or when asked, and lends the head and neck an offset as it opens.
class Raven_Beak : public engine::Component {
 public:
  HeadNeckPose animPose;                        // head and neck offset at a fully open beak
  static inline HeadNeckPose readPose;          // shared by every raven; written each frame
  float maxBeakRot = 30;                        // degrees of the beak control, fully open
  float lerp = 0;                               // 0 closed .. 1 open
  engine::Ref<engine::Transform> beakControll;  // the bone that opens the beak
  engine::AnimationCurve crawAnim = engine::AnimationCurve::Linear(0, 0, 1, 1);  // over 0..1
  bool crawing = false;                                  // a caw sequence runs
  static inline const engine::Vector2 crawRange{9, 24};  // seconds between caws
  static inline bool canCraw = true;                     // ravens caw on their own only while set
  engine::Ref<engine::SpriteRenderer> beakSprite;

  // Starts a caw sequence unless one runs; the next spontaneous caw is due 9 to 24 s on.
  void Craw();
  // Opens the beak fully and leaves it open; nothing while the beak is inactive.
  void OpenYourBeak();
  int SortOrder() const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  float crawTime() const { return crawTime_; }

 private:
  engine::Routine CrawSequence();
  engine::Routine BeakMotion(float goal);

  float crawTime_ = 0;  // real time of the next spontaneous caw
  int call_ = 0;        // beak motions; a running one ends when a newer one starts
};

}  // namespace game
