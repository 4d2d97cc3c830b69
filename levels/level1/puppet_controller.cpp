/*
 * Rebuilds the spring's shape each frame and runs the doll's two clips. Awake sorts the mesh
 * vertices into rings by height and keeps their loaded positions; Update bends those rings into
 * vertices_, so no frame builds on the last one's result, then sets the head and the tap target
 * from the same curve. PuppetJump lets the jump clip play, and its end makes the doll clickable.
 * From then on a tap starts Wobble, which steps the click clip by hand on the stopped animator.
 */
#include "levels/level1/puppet_controller.h"

#include "effects/meshes/mesh_matrix.h"
#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "framework/core/horvik_math.h"
#include "framework/input/controll.h"
#include "framework/sound/audio_manager.h"
#include "levels/level1/jack_box.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kJumpState = "PuppetJumpAnim";
constexpr const char* kClickState = "PuppetClickAnim";

// A bend of 0 must count as straight, because CirclePos divides by it to get the arc's radius.
bool Straight(float lineLerp, float stiffness, float bend) {
  return lineLerp <= stiffness || HorvikMath::SameAs(bend, 0);
}

}  // namespace

bool PuppetController::YValueVertices::Add(const Vector3& vertice, int index) {
  if (!HorvikMath::SameAs(vertice.y, y)) return false;
  verts.push_back(vertice);
  vertIndexes.push_back(index);
  return true;
}

void PuppetController::YValueVertices::Transform(float animLength, float factor, float scale,
                                                 float stiffness, float bend, float angle,
                                                 std::vector<Vector3>& vertices) const {
  // A flat spring (every ring at 0) has no length to be a fraction of.
  const float f = animLength > 0 ? y * factor / animLength : 0;
  const Vector3 p = CirclePos(animLength * scale, f, stiffness, bend, angle);
  const Quaternion q = CircleRot(f, stiffness, bend, angle);
  for (std::size_t i = 0; i < verts.size(); ++i) {
    vertices[static_cast<std::size_t>(vertIndexes[i])] = p + q * Vector3(verts[i].x, 0, verts[i].z);
  }
}

// The arc's radius is chosen so that bending keeps the length. With length 2, stiffness 0.5 and
// bend 0.25, one unit stays straight and the other becomes a quarter circle of radius 0.637,
// ending at (0.637, 1.637). The arc starts at half a turn, which is x 0, right on top of the
// straight part.
Vector3 PuppetController::CirclePos(float lineLength, float lineLerp, float stiffness, float bend,
                                    float angle) {
  if (Straight(lineLerp, stiffness, bend)) return Vector3::up * (lineLength * lineLerp);
  const float k = Mathf::InverseLerp(stiffness, 1, lineLerp);
  const float r = (1 - stiffness) * lineLength / (2 * Mathf::PI * bend);
  const Vector3 centre(r, lineLength * stiffness, 0);
  const float theta = Mathf::PI - 2 * Mathf::PI * bend * k;
  const Vector3 p = centre + Vector3(Mathf::Cos(theta), Mathf::Sin(theta), 0) * r;
  return Quaternion::AngleAxis(angle, Vector3::up) * p;
}

Quaternion PuppetController::CircleRot(float lineLerp, float stiffness, float bend, float angle) {
  if (Straight(lineLerp, stiffness, bend)) return Quaternion::identity;
  const float k = Mathf::InverseLerp(stiffness, 1, lineLerp);
  const Quaternion q = Quaternion::AngleAxis(angle, Vector3::up) *
                       Quaternion::AngleAxis(-360 * k * bend, Vector3::forward);
  // Keeps the lean and drops the twist about up that q also holds. At the start of the arc this
  // gives no turn at all, which matches the straight part; q itself would make the rings jump by
  // angle there.
  return Quaternion::FromToRotation(Vector3::up, q * Vector3::up);
}

// Phase 0 gives min, 0.25 the middle, 0.5 max, and 1 is back at min.
float PuppetController::Extension(float phase) const {
  return Mathf::Lerp(min, max, Mathf::Sin(phase * 2 * Mathf::PI - Mathf::PI / 2) * 0.5f + 0.5f);
}

void PuppetController::Awake() {
  clickStateHash_ = Animator::StringToHash(kClickState);
  // Stopped until PuppetJump, so the clip does not start by itself.
  if (Animator* anim = animator.get()) anim->speed = 0;
  MeshFilter* filter = meshFilter.get();
  if (!filter || !filter->sharedMesh()) {
    Debug::LogWarning("PuppetController on {0}: no spring mesh; only the head moves",
                      gameObject()->name());
    return;
  }
  mesh_ = filter->mesh();
  const std::vector<Vector3>& source = mesh_->vertices();
  for (std::size_t i = 0; i < source.size(); ++i) {
    bool joined = false;
    for (YValueVertices& ring : yVertices_) {
      if (ring.Add(source[i], static_cast<int>(i))) {
        joined = true;
        break;
      }
    }
    if (!joined) {
      YValueVertices& ring = yVertices_.emplace_back();
      // The height has to be set before Add, which refuses a vertex that is not at the ring's
      // height.
      ring.y = source[i].y;
      ring.Add(source[i], static_cast<int>(i));
      length_ = Mathf::Max(length_, ring.y);
    }
  }
  // Sized once, since the rings write by index. Each vertex belongs to exactly one ring, so each
  // slot is filled anew every frame.
  vertices_.assign(source.size(), Vector3::zero);
}

void PuppetController::OnEnable() {
  if (Animator* anim = animator.get()) {
    // A solved box shows the jump clip's last pose, an unsolved one its first.
    anim->Play(kJumpState, 0, JackBox::Solved ? 1.0f : 0.0f);
    // Frozen: a jump cut off by leaving the room does not run on when the room comes back.
    anim->speed = 0;
  }
  if (Transform* c = clicky.get()) c->gameObject()->SetActive(clickablePuppet_);
  // The callback holds this object, so OnDisable has to remove it under the same key.
  Controll::onTappedCollider.Add(
      this, [this](Collider* collider, bool tapStart) { OnTappedCollider(collider, tapStart); });
}

void PuppetController::OnDisable() {
  Controll::onTappedCollider.Remove(this);
  // A wobble cut off with the room would otherwise leave the doll deaf to taps.
  gotClicked_ = false;
}

void PuppetController::Update() {
  const float e = Extension(time);
  for (const YValueVertices& ring : yVertices_) {
    // Ring heights reach only half of animLength, hence the 2: the top ring lands at the fraction
    // e of the line, exactly where the head is put below.
    ring.Transform(animLength(), 2 * e, scale, stiffness, bend, angle, vertices_);
  }
  if (mesh_) {
    const Transform* space = meshFilter ? meshFilter->transform() : transform();
    if (const MeshMatrix* m = meshMatrix.get()) {
      // The space's matrices once a frame, not its parent chain again for every vertex.
      const Matrix4x4 toWorld = space->localToWorldMatrix();
      const Matrix4x4 toLocal = space->worldToLocalMatrix();
      for (Vector3& v : vertices_) {
        // The deformer is given world positions while the mesh holds local ones, so each vertex
        // goes out to world space and back.
        v = toLocal.MultiplyPoint3x4(m->ToFlatPos(toWorld.MultiplyPoint3x4(v)));
      }
    }
    mesh_->SetVertices(vertices_);
  }

  const Vector3 headPos =
      transform()->position() + CirclePos(animLength() * scale, e, stiffness, bend, angle);
  const float e2 = Extension(time - 0.25f);  // the head's lean runs a quarter bounce behind
  const Quaternion headRot =
      CircleRot(e2, stiffness, bend, angle) * Quaternion::AngleAxis(puppetAngle, Vector3::up);
  if (Transform* t = top.get()) t->SetPositionAndRotation(headPos, headRot);

  if (clickablePuppet_) {
    if (Transform* c = clicky.get()) {
      if (!c->gameObject()->activeSelf()) c->gameObject()->SetActive(true);
      const MeshMatrix* m = meshMatrix.get();
      Vector3 up = headRot * Vector3::up;
      // Without z the tap target only turns in the screen plane and stays facing the same way.
      up.z = 0;
      c->SetPositionAndRotation(m ? m->ToFlatPos(headPos) : headPos,
                                Quaternion::FromToRotation(Vector3::up, up.normalized()));
    }
  }
}

void PuppetController::PuppetJump() {
  Animator* anim = animator.get();
  if (!anim) return;
  anim->speed = 1;
  StartRoutine(JumpRoutine());
}

Routine PuppetController::JumpRoutine() {
  while (true) {
    Animator* anim = animator.get();
    if (!anim) co_return;
    // Above 1 the clip has played through once. A pose set to exactly 1 by OnEnable passes as soon
    // as the running animator moves it on.
    if (anim->GetCurrentAnimatorStateInfo(0).normalizedTime > 1) {
      // Stopped again, because Wobble sets the clip's time itself.
      anim->speed = 0;
      clickablePuppet_ = true;
      anim->CrossFade(kClickState, 0, 0);
      co_return;
    }
    co_await NextFrame();
  }
}

void PuppetController::OnTappedCollider(Collider* collider1, bool tapstart) {
  // Only the start of a tap counts, and a tap during a wobble is dropped, so two wobbles never
  // step the clip at once.
  if (!tapstart || !clickablePuppet_ || gotClicked_ || !collider1) return;
  if (collider1->transform() != clicky.get()) return;
  StartRoutine(Wobble());
}

Routine PuppetController::Wobble() {
  AudioManager* audio = AudioManager::Instance();
  audio->TriggerEvent("touch_hard_wood", gameObject());
  audio->TriggerEvent("jib_doll_spring", gameObject());
  gotClicked_ = true;
  float lerp = 0;
  do {
    lerp += Time::deltaTime() / kWobbleSeconds;
    // lerp is the clip's normalized time, so the whole clip is spread over kWobbleSeconds whatever
    // its own length.
    if (Animator* anim = animator.get()) anim->Play(clickStateHash_, 0, lerp);
    co_await NextFrame();
  } while (lerp < 1);
  gotClicked_ = false;
}

}  // namespace game
