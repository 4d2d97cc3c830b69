/*
 * Runs the hub raven as a small state machine over inFrame_ and flying_. OnEnable makes the bird
 * once and puts it in the sky or on a spot; Update then starts FlyDown or FlyUp whenever no flight
 * is under way, and a tap can start FlyUp early. The flight routines move the bird and change the
 * flags, while LateUpdate turns and scales it. OnEnable reads the spot lists without filling them,
 * so CollectLandingSpots has to run before it.
 */
#include "effects/raven/raven_engine.h"

#include "effects/trees/face_center.h"

#include "effects/raven/raven.h"
#include "effects/raven/raven_anim.h"
#include "effects/raven/raven_beak.h"
#include "effects/trees/face_center.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/platform/application.h"
#include "engine/puppet/puppet_global_control.h"
#include "engine/render/sprite_renderer.h"
#include "framework/core/sister_set.h"
#include "framework/input/controll.h"
#include "framework/rooms/hub01.h"
#include "framework/sound/audio_manager.h"

namespace game {

using engine::Mathf;
using engine::Random;
using engine::Vector3;

namespace {

constexpr float kSitMin = 7, kSitMax = 20;  // seconds perched before leaving on its own

float DrawSitTime() { return Random::Range(kSitMin, kSitMax); }

}  // namespace

void RavenEngine::CollectLandingSpots() {
  landingSpots.clear();
  coolSpots.clear();
  engine::Transform* group = landingSpotGroup.get();
  if (!group) return;
  // Active below the group: the group itself may be switched off while the hub is made.
  for (engine::SpriteRenderer* sr :
       group->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    bool active = true;
    // Each object's own switch is tested up to, but not including, the group; a test of the whole
    // hierarchy would reject every spot while the group is off.
    for (const engine::Transform* t = sr->transform(); t && t != group; t = t->parent()) {
      active = active && t->gameObject()->activeSelf();
    }
    if (!active) continue;
    const Vector3 p = sr->transform()->position();
    landingSpots.push_back(p);
    // A cool spot is in both lists, so later random descents can land on it too.
    if (sr->CompareTag("CoolSpot")) coolSpots.push_back(p);
  }
}

Vector3 RavenEngine::GetCoolSpot() {
  if (coolSpots.empty()) {
    currentSpot = DrawSpot();
    return currentSpot >= 0 ? landingSpots[static_cast<std::size_t>(currentSpot)] : Vector3();
  }
  // FacingDir counts quarter turns about the vertical: 0 looks along forward, 1 is turned by 90
  // degrees.
  const Vector3 view =
      engine::Quaternion::AngleAxis(static_cast<float>(Hub01::FacingDir) * 90.0f, Vector3::up) *
      Vector3::forward;
  std::size_t best = 0;
  float bestScore = -Mathf::Infinity;
  for (std::size_t i = 0; i < coolSpots.size(); ++i) {
    // Height and distance drop out, leaving the direction alone. With the view along +z, a spot at
    // (0, 50, 30) scores 1 and one at (40, 80, 40) about 0.71, so the first wins; on a tie the
    // earlier spot stays.
    const Vector3 v = Vector3(coolSpots[i].x, 0, coolSpots[i].z).normalized();
    const float score = Vector3::Dot(view, v);
    if (score > bestScore) {
      bestScore = score;
      best = i;
    }
  }
  return coolSpots[best];
}

// Returns -1 without spots, so callers must rule out an empty list before indexing. The redraw
// loop can end only because at least two spots are left by then: with three spots and currentSpot
// 1 it gives 0 or 2.
int RavenEngine::DrawSpot() const {
  const int n = static_cast<int>(landingSpots.size());
  if (n == 0) return -1;
  if (n == 1) return 0;
  int spot = currentSpot;
  while (spot == currentSpot) spot = Random::Range(0, n);
  return spot;
}

bool RavenEngine::MakeRaven() {
  engine::GameObject* original = ravenTemplate.get();
  if (!original) {
    engine::Debug::LogWarning("RavenEngine on {0}: no raven template set; no raven",
                              gameObject()->name());
    return false;
  }
  engine::GameObject* made = engine::Instantiate(original, transform(), true);
  raven = made;
  engine::Transform* root = made->transform();
  // A template without a child still gives a raven; the rig's references stay empty, and their
  // users test for that.
  if (root->childCount() > 0) {
    engine::Transform* rig = root->GetChild(0);
    child = rig;
    puppetControll = rig->gameObject()->GetComponent<engine::PuppetGlobalControl>();
    anim = rig->gameObject()->GetComponent<RavenAnim>();
    if (Raven* r = rig->gameObject()->GetComponent<Raven>()) beak_ = r->beak.get();
  }
  ravenFacing_ = made->GetComponent<FaceCenter>();
  ravenCollider_ = made->GetComponent<engine::Collider>();
  root->SetPosition(Vector3());
  // Only a warning: the raven is made all the same. DrawSpot needs two spots to avoid a repeat,
  // and the first descent looks for a cool one.
  if (landingSpots.size() < 2 || coolSpots.empty()) {
    engine::Debug::LogWarning(
        "RavenEngine on {0}: {1} landing spots and {2} cool spots; wants two and one",
        gameObject()->name(), landingSpots.size(), coolSpots.size());
  }
  return true;
}

void RavenEngine::OnEnable() {
  Controll::onTappedCollider.Add(
      this, [this](engine::Collider* c, bool tapStart) { onTappedCollider(c, tapStart); });
  if (!setup_) {
    if (SisterSet::Brenna()) {
      // The first sister never sees the hub raven.
      if (engine::Application::isEditor()) {
        if (engine::Transform* g = landingSpotGroup.get()) g->gameObject()->SetActive(false);
      }
      engine::Destroy(this);
      return;
    }
    // setup_ stays false here, so the next enable tries again.
    if (!MakeRaven()) return;
    if (engine::Application::isEditor()) {
      if (engine::Transform* g = landingSpotGroup.get()) g->gameObject()->SetActive(false);
    }
    setup_ = true;
  }
  // A flight cut off by a disable may have left this true, and Update would then never start
  // another.
  flying_ = false;
  engine::GameObject* r = raven.get();
  if (!r) return;
  // Before the first descent forcedRaven_ is false, so the raven starts in the sky and comes down
  // to a cool spot. On later enables it is an even chance between the sky and already sitting on a
  // spot.
  if (!forcedRaven_ || Random::Range(0, 2) == 1 || landingSpots.empty()) {
    r->transform()->SetPosition({0, skyLimit, 0});
    if (RavenAnim* a = anim.get()) a->IsFlying = true;
    inFrame_ = false;
    return;
  }
  inFrame_ = true;
  currentSpot = Random::Range(0, static_cast<int>(landingSpots.size()));
  r->transform()->SetPosition(landingSpots[static_cast<std::size_t>(currentSpot)]);
  clickTolerance_ = Random::Range(minClicks, maxClicks);
  clickCount_ = 0;
  sitTime_ = 0;
  flyAwayAfter_ = DrawSitTime();
  SetFlip(Random::Range(0, 2) == 1);
  if (RavenAnim* a = anim.get()) a->IsFlying = false;
  SetPitch(0);
}

void RavenEngine::OnDisable() { Controll::onTappedCollider.Remove(this); }

void RavenEngine::Update() {
  if (flying_ || !raven) return;
  // After the first descent FlyDown indexes landingSpots directly, so that list must not be empty;
  // before it, GetCoolSpot can do with either list.
  if (!inFrame_) {
    // Nowhere to land: the raven stays in the sky.
    if (forcedRaven_ ? landingSpots.empty() : landingSpots.empty() && coolSpots.empty()) return;
    StartRoutine(FlyDown());
    return;
  }
  sitTime_ += engine::Time::deltaTime();
  if (sitTime_ > flyAwayAfter_) StartRoutine(FlyUp());
}

void RavenEngine::LateUpdate() {
  engine::GameObject* r = raven.get();
  if (!r) return;
  if (inFrame_ || flying_) {
    if (FaceCenter* facing = ravenFacing_.get()) facing->FaceIt(false);
  }
  engine::Transform* t = r->transform();
  const Vector3 p = t->position();
  // Measured on the ground plane, so climbing or sinking alone doesn't change the size. With the
  // limits 20 and 60 and a scaleFactor of 0.6, a distance of 40 gives 0.8.
  const float d = Vector3(p.x, 0, p.z).magnitude();
  const float s = Mathf::Lerp(scaleFactor, 1, Mathf::InverseLerp(scaleMin, scaleMax, d));
  t->SetLocalScale({s, s, s});
}

// The horizontal direction at right angles to the line from the centre to the goal, its sign taken
// from facingRight. SetFlip must therefore come first: for a goal at (0, y, 30) it gives +x when
// facing right, -x otherwise.
Vector3 RavenEngine::Tangent(const Vector3& goal) const {
  const Vector3 flat = Vector3(goal.x, 0, goal.z).normalized();
  return Vector3::Cross(Vector3::up, flat) * (facingRight ? 1.0f : -1.0f);
}

void RavenEngine::SetPitch(float degrees) {
  if (engine::Transform* c = child.get())
    c->SetLocalEulerAngles({0, c->localEulerAngles().y, degrees});
}

void RavenEngine::SetFlip(bool right) {
  facingRight = right;
  if (engine::PuppetGlobalControl* p = puppetControll.get()) p->flip = right;
}

engine::Routine RavenEngine::FlyDown() {
  clickTolerance_ = Random::Range(minClicks, maxClicks);
  clickCount_ = 0;
  inFrame_ = true;
  flying_ = true;
  Vector3 goal;
  if (forcedRaven_) {
    currentSpot = DrawSpot();
    goal = landingSpots[static_cast<std::size_t>(currentSpot)];
  } else {
    goal = GetCoolSpot();
    // Set once the cool spot is chosen, so that later descents draw from all landing spots.
    forcedRaven_ = true;
  }
  SetFlip(Random::Range(0, 2) == 1);
  const Vector3 dir = Tangent(goal);
  // Serves as both the sideways reach and the height scale of the path, and sets its duration: a
  // goal at height 10 gives 200, so p grows by 70 / 200 = 0.35 a second and the descent takes
  // about 2.9 s.
  const float d = goal.y + skyLimit;
  float p = 0;
  bool touchedDown = false;
  while (p < 1 && gameObject()->activeInHierarchy()) {
    p += engine::Time::deltaTime() * flySpeed / d;
    const float s = Mathf::SmoothStep(0, 1, p);
    if (engine::GameObject* r = raven.get()) {
      // At s = 0 the raven is a full d back along dir, at s = 1 level with the goal; the landing
      // curve has to end at 0 for it to touch down there.
      r->transform()->SetPosition(goal - dir * (d * (1 - s)) +
                                  Vector3::up * (d * landing.Evaluate(s)));
    }
    SetPitch(landingAngle.Evaluate(p));
    // The flying animation ends in the last tenth of the descent, before the bird is down.
    if (p > 0.9f && !touchedDown) {
      touchedDown = true;
      if (RavenAnim* a = anim.get()) a->IsFlying = false;
    }
    if (p >= 1) break;
    co_await engine::NextFrame();
  }
  AudioManager::Instance()->TriggerEvent("raven_landing", raven.get());
  sitTime_ = 0;
  flying_ = false;
  flyAwayAfter_ = DrawSitTime();
}

engine::Routine RavenEngine::FlyUp() {
  AudioManager::Instance()->TriggerEvent("raven_taking_off", raven.get());
  // Cleared at once so that taps no longer count. When flying_ falls too at the end, Update sees a
  // raven in the sky and starts the next descent.
  inFrame_ = false;
  flying_ = true;
  engine::GameObject* r = raven.get();
  const Vector3 start = r ? r->transform()->position() : Vector3();
  // The flip is unchanged since the landing, so the raven leaves in the direction it was
  // travelling when it came in.
  const Vector3 dir = Tangent(start);
  const float d = start.y + skyLimit;
  if (RavenAnim* a = anim.get()) a->IsFlying = true;
  float p = 0;
  while (p < 1 && gameObject()->activeInHierarchy()) {
    p += engine::Time::deltaTime() * flySpeed / d;
    const float s = Mathf::SmoothStep(0, 1, p);
    if (engine::GameObject* now = raven.get()) {
      now->transform()->SetPosition(start + dir * (d * s) +
                                    Vector3::up * (d * starting.Evaluate(s)));
    }
    SetPitch(startingAngle.Evaluate(p));
    if (p >= 1) break;
    co_await engine::NextFrame();
  }
  flying_ = false;
}

void RavenEngine::onTappedCollider(engine::Collider* collider, bool tapStart) {
  // Only the end of a tap counts, so one press isn't counted twice.
  if (tapStart || !collider || collider != ravenCollider_.get()) return;
  engine::Debug::Log("Flying {0}  InFrame {1}", flying_, inFrame_);
  if (!inFrame_ || flying_) return;
  // With a tolerance of 3, the first two taps are only counted and the third makes the raven caw
  // and leave.
  if (++clickCount_ >= clickTolerance_) {
    if (Raven_Beak* b = beak_.get()) b->Craw();
    StartRoutine(FlyUp());
  }
}

}  // namespace game
