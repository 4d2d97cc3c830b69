#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/animation_curve.h"
#include "engine/math/vector3.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

// The credits' funnel of sprite rings: rings travel from `funnel` to the centre as
// their phase runs 0..1, spinning, wobbling and fading in and out. Writes nothing
// until a show runs or `debug` is set.
class ClockFunnel : public engine::Component {
 public:
  struct Ring {
    engine::Ref<engine::Transform> transform;  // set in the scene
    engine::Ref<engine::SpriteRenderer> sR;    // its sprite renderer, taken when created
    float angleOffset = 0;                     // its local z angle when created, degrees
  };

  std::vector<Ring> rings;
  engine::AnimationCurve fadeCurve;   // opacity over the phase 0..1
  engine::AnimationCurve scaleCurve;  // scale over the phase 0..1
  engine::Vector3 funnel{};           // local start of a ring (phase 0)
  float visMulti = 1;                 // opacity factor
  float posMulti = 0;                 // size of the wobble, units
  float posSpeed = 1;                 // speed of the wobble noise
  float rotSpeed = 0;                 // spin, degrees per second
  bool animating = false;             // a show runs
  float animLerp = 0;                 // the show's fade 0..1
  bool debug = false;                 // developer switch: rings at full strength, no show

  // About 7 s: 1.82 s in, 3.5 s hold, 1.67 s out; the rings end transparent.
  void ShowAnim();

  void Awake() override;
  void Update() override;

 private:
  engine::Routine Show();
};

}  // namespace game
