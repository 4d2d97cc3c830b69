#pragma once

#include "effects/raven/head_neck_pose.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector2.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Raven_HeadLean;

// The raven's eyes: blink on a randomized rhythm, and with every blink jerk the head
// (a quick head move); every first to third blink the move also turns the head lean.
class Raven_Eyes : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> open;  // exactly one of the two is enabled
  engine::Ref<engine::SpriteRenderer> closed;
  engine::Vector2 blinkTiming{3, 0.15f};  // seconds open (x) and closed (y)
  float randomness = 0.3f;                // relative spread of both, 0..1
  engine::Ref<Raven_HeadLean> lean;       // turned by a head turn
  float animSpeed = 4;                    // quick head moves per second
  static inline HeadNeckPose readPose;    // shared by every raven

  // Finishes the blink in progress, then stays open; no more quick head moves.
  void StopBlinking() { stoppedBlinking_ = true; }

  void OnEnable() override;
  void Update() override;

  bool eyesOpen() const { return eyesOpen_; }
  int blinksUntilHeadTurn() const { return blinksUntilHeadTurn_; }
  int headTurnBlinks() const { return headTurnBlinks_; }

 private:
  void ShowEyes();
  engine::Routine QuickHeadMove(bool turnHead);

  float animTime_ = 0;
  float goalTime_ = 0;
  int call_ = 0;
  int blinksUntilHeadTurn_ = 1;
  int headTurnBlinks_ = 0;
  bool eyesOpen_ = false;  // so a new raven opens its eyes in its first frame
  bool stoppedBlinking_ = false;
};

}  // namespace game
