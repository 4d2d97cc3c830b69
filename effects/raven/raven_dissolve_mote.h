#pragma once

#include "engine/core/ref.h"
#include "engine/math/animation_curve.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

// One speck of the raven's dissolve: sampled from a point of one raven sprite, it flies
// from where that point is at the spawn towards the goal with its own speeds, spin and
// sideways wobble. Made in advance, inactive, so the dissolve allocates nothing.
class RavenSpeck {
 public:
  engine::Ref<engine::Transform> transform;
  engine::Ref<engine::SpriteRenderer> renderer;
  engine::Ref<engine::GameObject> gameObject;
  engine::Ref<engine::Transform> parent;  // the raven sprite it was sampled from
  engine::Ref<engine::SpriteRenderer> parentRenderer;
  float spin = 0;               // degrees over the whole dissolve, +-60..200
  engine::Quaternion startRot;  // a whole number of degrees about forward
  engine::Vector3 startPos;     // world, at the spawn
  engine::Vector3 localPos;     // in the parent's space, at set-up
  static constexpr float maxSize = 1.25f;
  engine::Color color;     // sampled
  engine::Vector3 dir;     // startPos to the goal
  engine::Vector3 sinDir;  // wobble, in the view plane, length 0.1..1
  float moveSpeed = 1;     // 0.25..1.5
  float fadeSpeed = 1;     // 0.6..2, never above moveSpeed
  float scaleSpeed = 1;    // 0.5..1.5
  static inline engine::AnimationCurve moveCurve;
  static inline engine::AnimationCurve sizeCurve;
  static inline engine::AnimationCurve alphaCurve;

  RavenSpeck(engine::SpriteRenderer* renderer, engine::Color color,
             engine::SpriteRenderer* parentRenderer);

  static void SetCurves(const engine::AnimationCurve& move, const engine::AnimationCurve& size,
                        const engine::AnimationCurve& alpha);
  void Randomize();
  // Activating also randomizes afresh.
  void SetActive(bool active);
  void Spawn(const engine::Transform* goal);
  // lerp runs 0..2 over the dissolve.
  void SetRavenLerps(float lerp);
};

}  // namespace game
