/*
 * Carries one speck from a point on a raven sprite to the goal. The constructor ties the speck to
 * its sprite and hides it, Spawn fixes the flight from where that sprite is by then, and
 * SetRavenLerps derives place, turn, size and alpha from one progress value. The curves are shared
 * by all specks, so SetCurves has to come before the first SetRavenLerps.
 */
#include "effects/raven/raven_dissolve_mote.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/render/sprite_renderer.h"

namespace game {

using engine::Mathf;
using engine::Quaternion;
using engine::Random;
using engine::Vector3;

namespace {

Quaternion RandomRoll() {
  return Quaternion::AngleAxis(static_cast<float>(Random::Range(0, 360)), Vector3::forward);
}

}  // namespace

RavenSpeck::RavenSpeck(engine::SpriteRenderer* speck, engine::Color sampled,
                       engine::SpriteRenderer* from)
    : transform(speck->transform()),
      renderer(speck),
      gameObject(speck->gameObject()),
      parent(from ? from->transform() : nullptr),
      parentRenderer(from),
      color(sampled) {
  const Vector3 world = speck->transform()->position();
  // Kept in the sprite's space so that Spawn finds the point again after the raven has moved; with
  // no sprite it is a world position, which Spawn uses as it stands.
  localPos = from ? from->transform()->InverseTransformPoint(world) : world;
  Randomize();
  startRot = RandomRoll();
  speck->transform()->SetLocalRotation(startRot);
  speck->color = color.WithAlpha(0);
  speck->gameObject()->SetActive(false);
}

void RavenSpeck::SetCurves(const engine::AnimationCurve& move, const engine::AnimationCurve& size,
                           const engine::AnimationCurve& alpha) {
  moveCurve = move;
  sizeCurve = size;
  alphaCurve = alpha;
}

void RavenSpeck::Randomize() {
  spin = Random::Range(60.0f, 200.0f);
  if (Random::Range(0, 2) == 0) spin = -spin;
  fadeSpeed = Random::Range(0.6f, 2.0f);
  scaleSpeed = Random::Range(0.5f, 1.5f);
  moveSpeed = Random::Range(0.25f, 1.5f);
  fadeSpeed = Mathf::Min(moveSpeed, fadeSpeed);  // the fade never runs ahead of the move
  if (engine::SpriteRenderer* r = renderer.get()) {
    // Zero alpha keeps a freshly activated speck unseen until SetRavenLerps gives it its first
    // real alpha.
    r->color = color.WithAlpha(0);
    const engine::SpriteRenderer* p = parentRenderer.get();
    r->SetSortingOrder((p ? p->sortingOrder() : 0) + 100);  // over the whole raven
  }
  sinDir = (RandomRoll() * Vector3::up) * Random::Range(0.1f, 1.0f);
}

void RavenSpeck::SetActive(bool active) {
  if (engine::GameObject* go = gameObject.get()) go->SetActive(active);
  if (active) Randomize();
}

void RavenSpeck::Spawn(const engine::Transform* goal) {
  const engine::Transform* p = parent.get();
  startPos = p ? p->TransformPoint(localPos) : localPos;
  // Without a goal dir is zero, and the speck only wobbles beside its start.
  dir = (goal ? goal->position() : startPos) - startPos;
  SetActive(true);
}

void RavenSpeck::SetRavenLerps(float lerp) {
  engine::Transform* t = transform.get();
  engine::SpriteRenderer* r = renderer.get();
  if (!t || !r) return;
  const float m = moveCurve.Evaluate(moveSpeed * lerp);
  const float a = alphaCurve.Evaluate(fadeSpeed * lerp);
  const float s = sizeCurve.Evaluate(scaleSpeed * lerp);
  r->color = color.WithAlpha(a);
  // The wobble factor is 0 at m = 0, so the path leaves from startPos itself, then swings between
  // 0 and -2; at m = 1 it is cos(12) - 1, about -0.16 of sinDir.
  t->SetPosition(startPos + dir * m + sinDir * (Mathf::Cos(12.0f * m) - 1.0f));
  t->SetRotation(startRot * Quaternion::AngleAxis(spin * lerp, Vector3::forward));
  t->SetLocalScale(Vector3::one * (s * maxSize));
}

}  // namespace game
