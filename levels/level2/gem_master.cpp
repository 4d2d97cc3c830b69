/*
 * Lets gems be dragged along grooves between slots and tells whether each one rests on a slot of
 * its own type. A press picks touchGem, a swipe start arms the drag, and Update fixes the groove
 * once the finger has gone far enough, then moves the gem along it. Release starts
 * MovingGemToPlace, which settles the gem in a slot. GemAnim holds off new presses and swipes
 * meanwhile, and a gem's currentGemPos changes in Snap, not during the drag.
 */
#include "levels/level2/gem_master.h"

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/math/plane.h"
#include "engine/math/ray.h"
#include "engine/physics/collider.h"
#include "framework/core/horvik_math.h"
#include "framework/input/controll.h"
#include "framework/sound/audio_manager.h"
#include "levels/level2/gem_pos.h"

namespace game {

using namespace engine;

namespace {

Vector2 Pointer() {
  const Vector3 p = Input::mousePosition();
  return {p.x, p.y};
}

}  // namespace

bool GemMaster::Gem::ImOnRightPos() const {
  const GemPos* slot = currentGemPos.get();
  // Types are compared, not slots, so slots of the same type are interchangeable. A gem without a
  // slot counts as wrong.
  return slot && slot->gemstoneType == gemstoneType;
}

void GemMaster::Gem::Init(const std::vector<Ref<GemPos>>& gemPositions) {
  Transform* t = transform.get();
  if (!t) return;
  coll = t->gameObject()->GetComponent<Collider>();
  // The gem takes the nearest slot as its own; squared distances give the same order without a
  // root.
  float best = Mathf::Infinity;
  for (const Ref<GemPos>& r : gemPositions) {
    GemPos* slot = r.get();
    if (!slot) continue;
    const float d = (slot->Pos() - t->position()).sqrMagnitude();
    if (d < best) {
      best = d;
      currentGemPos = r;
    }
  }
}

bool GemMaster::Gem::ThisIsMe(const Collider* collider) const {
  return collider && coll.get() == collider;
}

Vector3 GemMaster::Gem::ScreenToPlanePos(Vector2 screenPos) const {
  const Camera* cam = Camera::main();
  const GemPos* slot = currentGemPos.get();
  if (!cam || !slot) return transform ? transform->position() : Vector3::zero;
  const Ray ray = cam->ScreenPointToRay({screenPos.x, screenPos.y, 0});
  // The drag plane passes through the gem's slot and faces along the z axis, so the pointer is
  // followed at the slot's depth.
  const Plane plane(-Vector3::forward, slot->Pos());
  float enter = 0;
  plane.Raycast(ray, enter);
  return ray.origin + ray.direction * enter;
}

bool GemMaster::Gem::SwipeStart(Vector2 dir, const std::vector<Gem>& all) {
  collision = false;
  Transform* t = transform.get();
  const GemPos* from = currentGemPos.get();
  if (!t || !from) return false;
  // Keeps the grip: the gem holds its distance from the pointer and doesn't jump to be centred
  // under it.
  offset = t->position() - ScreenToPlanePos(Pointer());
  const Vector2 u = dir.normalized();
  // Only a groove of this slot is a target: one left from an earlier move is not.
  otherGemPos = Ref<GemPos>();
  float best = -1;
  for (const Ref<GemPos>& c : from->connections) {
    const GemPos* to = c.get();
    if (!to || to == from) continue;
    const Vector3 d = to->Pos() - from->Pos();
    const Vector2 g = Vector2(d.x, d.y).normalized();
    // The score is the cosine between groove and swipe, so the best aligned groove wins whatever
    // its length. A swipe of (10, 2) scores about 0.98 against a groove to the right and 0.20
    // against one going up.
    const float score = Vector2::Dot(g, u);
    if (score > best) {
      otherGemPos = c;
      best = score;
    }
  }
  blockedExit = false;
  const GemPos* target = otherGemPos.get();
  if (!target) return false;
  // The gem can't block itself here, since its own slot was skipped as a target above.
  for (const Gem& g : all) blockedExit = blockedExit || g.currentGemPos.get() == target;
  return true;
}

void GemMaster::Gem::Move() {
  Transform* t = transform.get();
  const GemPos* from = currentGemPos.get();
  const GemPos* to = otherGemPos.get();
  if (!t || !from || !to) return;
  const Vector3 p = ScreenToPlanePos(Pointer()) + offset;
  const Vector3 v = p - from->Pos();
  const Vector3 s = to->Pos() - from->Pos();
  const Vector3 sn = s.normalized();
  // Pulling away from the target pins the gem to its own slot, because the projection below would
  // carry it backwards out of the groove.
  if (Vector3::Dot(sn, v.normalized()) < 0) {
    t->SetPosition(from->Pos());
    return;
  }
  // Drops the sideways part of the drag: in a groove from (0, 0) to (2, 0) a pointer at (1.5, 0.8)
  // puts the gem at (1.5, 0).
  const Vector3 q = Vector3::Project(v, s);
  if (!blockedExit) {
    if (q.sqrMagnitude() > s.sqrMagnitude()) {
      t->SetPosition(to->Pos());
    } else {
      t->SetPosition(from->Pos() + q);
      collision = false;
    }
    return;
  }
  if (q.magnitude() > s.magnitude() - kStopShort) {
    t->SetPosition(to->Pos() - sn * kStopShort);
    // collision makes the knock sound once per contact; it is cleared when the gem backs off, so a
    // new push sounds again.
    if (!collision) {
      AudioManager::Instance()->TriggerEvent("mc_gemstone_snap", t->gameObject());
      collision = true;
    }
  } else {
    t->SetPosition(from->Pos() + q);
    collision = false;
  }
}

Routine GemMaster::Gem::Snap() {
  Transform* t = transform.get();
  if (!t || !currentGemPos) co_return;
  const Vector3 pos = t->position();
  if (const GemPos* to = otherGemPos.get(); to && !blockedExit) {
    // The gem changes slots when it is nearer to the target than to its own; exactly halfway it
    // goes back. The slot is taken before the glide, so Solved can turn true while the gem is
    // still moving.
    if ((pos - to->Pos()).sqrMagnitude() < (pos - currentGemPos->Pos()).sqrMagnitude()) {
      currentGemPos = otherGemPos;
    }
  }
  const float distance = (currentGemPos->Pos() - pos).magnitude();
  // Already home: nothing to travel, so no speed to divide by.
  if (distance > 0) {
    const float speed = 1 / distance;
    float lerp = 0;
    while (lerp < 1) {
      // The step is divided by the distance, so the glide lasts about a third of a second per
      // unit: 1.5 units take 0.5 seconds.
      lerp += Time::deltaTime() * 3 * speed;
      // Looked up again each frame, since the gem or its slot may be gone after the wait.
      Transform* now = transform.get();
      const GemPos* home = currentGemPos.get();
      if (!now || !home) co_return;
      now->SetPosition(Vector3::Lerp(now->position(), home->Pos(), Mathf::SmoothStep(0, 1, lerp)));
      co_await NextFrame();
    }
  }
  if (Transform* now = transform.get()) {
    AudioManager::Instance()->TriggerEvent("mc_gemstone_snap", now->gameObject());
  }
}

bool GemMaster::Solved() const {
  for (const Gem& g : gems) {
    if (!g.ImOnRightPos()) return false;
  }
  return true;
}

void GemMaster::Awake() {
  for (Gem& g : gems) g.Init(positions);
}

void GemMaster::OnEnable() {
  Controll::onTappedCollider.Add(this, [this](Collider* collider, bool tapStart) {
    ControllOnOnTappedCollider(collider, tapStart);
  });
  Controll::onSwipeStart.Add(
      this, [this](Vector2 finger, Vector2 start) { ControllOnOnSwipeStart(finger, start); });
}

void GemMaster::OnDisable() {
  Controll::onTappedCollider.Remove(this);
  Controll::onSwipeStart.Remove(this);
  swiping = false;
  swipeActived = false;
  // A snap cut off by leaving the room: its gem goes home and input is free again.
  if (snapping_) {
    snapping_ = false;
    GemAnim = false;
    // The gem must be found before touchGem is reset below, as TouchGem depends on it.
    if (Gem* g = TouchGem()) {
      if (Transform* t = g->transform.get(); t && g->currentGemPos) {
        t->SetPosition(g->currentGemPos->Pos());
      }
    }
    touchGem = -1;
  }
}

void GemMaster::ControllOnOnTappedCollider(Collider* collider, bool tapstart) {
  if (GemAnim || !tapstart) return;
  for (std::size_t i = 0; i < gems.size(); ++i) {
    if (!gems[i].ThisIsMe(collider)) continue;
    touchGem = static_cast<int>(i);
    // A swipe begun elsewhere before this press is not this gem's.
    swiping = false;
    swipeActived = false;
    gemMovement = 0;
    AudioManager::Instance()->TriggerEvent("mc_gemstone_move_start", gameObject());
    return;
  }
}

void GemMaster::ControllOnOnSwipeStart(Vector2 fingerpos, Vector2 /*startPos*/) {
  if (GemAnim) return;
  swiping = true;
  swipeStartPos = fingerpos;
}

void GemMaster::Update() {
  if (!Input::GetMouseButton(0)) {
    // No gem was pressed, so there is nothing to settle.
    if (touchGem < 0) return;
    if (swiping) {
      StartRoutine(MovingGemToPlace());
      swiping = false;
      swipeActived = false;
    }
  }
  Gem* gem = TouchGem();
  if (!gem || !swiping) return;
  if (swipeActived) {
    Transform* t = gem->transform.get();
    if (!t) return;
    const Vector3 before = t->localPosition();
    gem->Move();
    gemMovement = Mathf::Lerp(gemMovement, Vector3::Distance(before, t->localPosition()),
                              Time::deltaTime() * 10);
    mapMovement = HelperFunctions::Map01(gemMovement, 0, 0.075f);
    AudioManager::Instance()->SetRTPC("drag_speed", mapMovement, gameObject());
    return;
  }
  const Vector2 dir = Pointer() - swipeStartPos;
  // The direction is read after some further travel from the swipe's start, as the first few
  // pixels would pick a groove almost at random.
  if (dir.magnitude() > 3 * Controll::PixelPerMillimeter()) {
    // A slot without grooves gives the gem nowhere to go: it stays put.
    swipeActived = gem->SwipeStart(dir, gems);
  }
}

Routine GemMaster::MovingGemToPlace() {
  GemAnim = true;
  snapping_ = true;
  if (Gem* g = TouchGem()) co_await g->Snap();
  AudioManager::Instance()->TriggerEvent("mc_gemstone_move_stop", gameObject());
  // Cleared after the snap and not before, because OnDisable needs touchGem to send home a gem
  // whose glide is cut off.
  touchGem = -1;
  snapping_ = false;
  GemAnim = false;
}

}  // namespace game
