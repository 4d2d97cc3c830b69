#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/math/animation_curve.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {
class Material;
}  // namespace engine

namespace game {

// The intro's camera moves, on the main camera: the opening pan down onto the clock and
// the dive into it as the intro fades out. Positions are local to the camera's parent.
class IntroCam : public engine::Component {
 public:
  engine::Vector3 topPos{};     // above, where the pan starts
  engine::Vector3 bottomPos{};  // at rest in front of the clock
  engine::Vector3 clockPos{};   // inside the clock, where the dive ends
  float panTime = 16;           // seconds
  float interactionStart = 14;  // seconds into the pan after which input is allowed
  engine::AnimationCurve pan;   // pan progress 0..1 to blend 0..1
  // The dust the pan drives: texture offset "_Area" and float "_yVis". May be absent.
  std::shared_ptr<engine::Material> particleMat;
  engine::Vector2 offsetShift{};  // x: "_Area" offset at the top, y: at the bottom

  // Starts the dive on this camera: it reaches clockPos in `duration` seconds.
  void DiveIntoClock(float duration);
  // The opening pan; blocks input until interactionStart, and a press skips to its end.
  // No code starts it but the intro room's entry.
  engine::Routine IntroAnim();

  // Puts the camera at bottomPos.
  void OnEnable() override;

 private:
  engine::Routine Dive(float duration);
  void Pose(float blend);
};

}  // namespace game
