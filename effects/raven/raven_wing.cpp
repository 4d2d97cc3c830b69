/*
 * Layers procedural wing motion over an animator pose. Each Update evaluates the fold first, then
 * multiplies flap, swing and tilt onto the segments, and ends by placing the shoulder and passing
 * the openness to the fingers. Side() mirrors the flap and swing angles and signs the draw orders,
 * which OnEnable sets along with the material.
 */
#include "effects/raven/raven_wing.h"

#include "effects/raven/raven_fingers.h"
#include "effects/sorting/sprite_sort_help.h"
#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/render/sprite_renderer.h"

namespace game {

using engine::Mathf;
using engine::Quaternion;

const int Raven_Wing::UnFold = engine::Animator::StringToHash("UnFold");

namespace {

constexpr int kFlappingParts = 3;
constexpr float kOpenSwing = 110;  // degrees about the wing's right axis, times Side
constexpr float kOpenTilt = -40;   // degrees about the wing's forward axis

}  // namespace

void Raven_Wing::OnEnable() {
  if (engine::Animator* a = animator.get())
    a->updateMode = engine::AnimatorUpdateMode::AnimatePhysics;
  // The condition groups as (left || dontTint), so a right wing gets backWingMat unless dontTint
  // is set.
  const std::shared_ptr<engine::Material>& material =
      left || dontTint ? defaultSprite : backWingMat;
  const int side = Side();
  for (engine::SpriteRenderer* sr :
       gameObject()->GetComponentsInChildren<engine::SpriteRenderer>()) {
    // Paired on the sprite's own object: two lists matched by index would shift every
    // pair after one sprite that lacks a helper.
    SpriteSortHelp* help = sr->GetComponent<SpriteSortHelp>();
    if (!help) {
      engine::Debug::LogWarning(
          "Raven_Wing on {0}: sprite {1} has no SpriteSortHelp; left as it is",
          gameObject()->name(), sr->gameObject()->name());
      continue;
    }
    if (material) sr->SetSharedMaterial(material);
    // Abs makes this repeatable: a right wing's order 5 becomes -5 and stays -5 when enabled
    // again.
    sr->SetSortingOrder(side * Mathf::Abs(sr->sortingOrder()));
    help->orderOffset = side * Mathf::Abs(help->orderOffset);
  }
}

void Raven_Wing::Update() {
  if (engine::Animator* a = animator.get()) {
    a->SetFloat(UnFold, open);
    a->Update(0);  // this frame's fold before the offsets below
  }
  animTime_ = time * 2.0f * Mathf::PI;
  const engine::Transform* wing = transform();
  const engine::Vector3 right = wing->right();
  const float side = static_cast<float>(Side());
  const int n = static_cast<int>(parts.size()) < kFlappingParts ? static_cast<int>(parts.size())
                                                                : kFlappingParts;
  for (int i = 0; i < n; ++i) {
    const WingPart& part = parts[static_cast<std::size_t>(i)];
    engine::Transform* t = part.transfrom.get();
    if (!t) continue;
    // The phase grows with the index: with an offset of 0.5 the third segment runs 1 radian ahead
    // of the first. A folded wing (open 0) does not flap.
    const float angle = Mathf::Sin(animTime_ + part.offset * static_cast<float>(i)) * part.multi *
                        flap * open * side;
    t->SetRotation(Quaternion::AngleAxis(angle, right) * t->rotation());
  }
  if (!parts.empty()) {
    if (engine::Transform* t = parts[0].transfrom.get()) {
      const float f = Mathf::Lerp(0, kOpenTilt, open) + turn;
      // Half open gives a 55 degree swing, its sign set by the side.
      const Quaternion swing = Quaternion::Slerp(
          Quaternion::identity, Quaternion::AngleAxis(kOpenSwing * side, right), open);
      // Quaternions apply right to left: the flapped pose first, then the swing, then the tilt
      // about forward.
      t->SetRotation(Quaternion::AngleAxis(f, wing->forward()) * swing * t->rotation());
    }
  }
  if (engine::Transform* s = shoulder.get()) {
    const engine::Vector2 p = engine::Vector2::Lerp(closedShoulder, openShoulder, open);
    s->SetLocalPosition({p.x, p.y, 0});
  }
  if (Raven_Fingers* f = fingers.get()) {
    f->spread = open;
    f->random = open * flap * 0.5f;
  }
}

}  // namespace game
