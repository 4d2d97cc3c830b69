/*
 * Answers taps on objects with sounds and small movements. TapAnim acts directly on the input
 * service's release event, while the others share a base that records the press from the event and
 * judges the release itself in Update. Those classes must set col for a press to match, supply
 * React, and can hold the release test back through BeforeRelease. Movements run as routines that
 * take one step a frame.
 */
#include "framework/input/tap_feedback.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "framework/core/anim_curves.h"
#include "framework/core/sister_set.h"
#include "framework/input/controll.h"
#include "framework/sound/audio_manager.h"
#include "puzzles/drag_horizontal_in_buildings.h"

namespace game {

using namespace engine;

namespace {
void Post(const std::string& name, GameObject* emitter) { AudioManager::Instance()->TriggerEvent(name, emitter); }
}  // namespace

// ---- TapAnim ------------------------------------------------------------------------

void TapAnim::Awake() {
  coll = GetComponent<Collider>();
  // Without a collider it goes; the scale and the subscription are still set up and the
  // subscription leaves with it.
  if (!coll) Destroy(this);
  scale = transform()->localScale();
  Controll::onTappedCollider.Add(this, [this](Collider* c, bool start) { OnTapped(c, start); });
}

void TapAnim::OnDestroy() { Controll::onTappedCollider.Remove(this); }

void TapAnim::OnTapped(Collider* collider, bool tapStart) {
  if (tapStart || !collider || collider != coll.get()) return;
  Post(sound, gameObject());
  StartRoutine(Animate());
}

Routine TapAnim::Animate() {
  // Each run keeps its own number. When a second tap raises the member from 1 to 2, the run
  // holding 1 stops at its next check, so two runs do not fight over the scale.
  const int t = ++tap;
  float lerp = 0;
  const AnimationCurve* curveX = AnimCurves::GetCurve(AnimCurves::CurveName::TapAnimX);
  const AnimationCurve* curveY = AnimCurves::GetCurve(AnimCurves::CurveName::TapAnimY);
  for (;;) {
    // A newer tap takes over at once.
    if (lerp >= 1 || tap != t) co_return;
    // A full run takes 1 / 1.4, or about 0.71 seconds.
    lerp += Time::deltaTime() * 1.4f;
    // A missing curve counts as 1 and leaves its axis at the stored scale.
    float x = curveX ? curveX->Evaluate(lerp) : 1.0f;
    float y = curveY ? curveY->Evaluate(lerp) : 1.0f;
    // Computed from the stored scale and not the current one, so an interrupted run leaves no
    // lasting distortion.
    transform()->SetLocalScale(Vector3(scale.x * x, scale.y * y, scale.z));
    co_await NextFrame();
  }
}

// ---- the press-and-release family ---------------------------------------------------

void PressAndRelease::Subscribe() {
  Controll::onTappedCollider.Add(this, [this](Collider* c, bool start) {
    if (start && c && c == col.get() && !isActive) {
      isActive = true;
      mouseDownPosition = Controll::PointerPosition();
    }
  });
}

void PressAndRelease::Unsubscribe() { Controll::onTappedCollider.Remove(this); }

void PressAndRelease::Update() {
  // Called even when no press is held; a false result also leaves isActive as it was.
  if (!BeforeRelease()) return;
  if (Input::GetMouseButtonUp(0) && isActive) {
    if (!Controll::FingerMoved(mouseDownPosition, 15)) React();
    isActive = false;
  }
}

void TapToPlaySound::Awake() {
  col = GetComponent<Collider>();
  Subscribe();
}

void TapToPlaySound::React() { Post(sound, gameObject()); }

void StopALL::OnEnable() {
  col = GetComponent<Collider>();
  Subscribe();
}

void StopALL::React() { Post("stop_all", gameObject()); }

// ---- ClickFeedbackSlide -------------------------------------------------------------

void ClickFeedbackSlide::OnEnable() {
  col = GetComponent<Collider>();
  fromAnchor = transform()->position();
  // The nudge goes 0.2 units toward negative x in world space, for example from x = 3 to 2.8.
  toAnchor = fromAnchor - Vector3(0.2f, 0, 0);
  Subscribe();
}

bool ClickFeedbackSlide::BeforeRelease() {
  if (movedIt) return false;
  if (isActive) {
    DragHorizontalInBuildings* drag = dragScript.get();
    // Without a drag script the rest value is compared with itself, so the nudge stays available.
    float opening = drag ? drag->opening : open;
    // Once dragged above its rest opening, or well below it, it never nudges again.
    if (open < opening || opening < open - 0.05f) {
      movedIt = true;
      return false;
    }
  }
  return true;
}

void ClickFeedbackSlide::React() {
  Post(SisterSet::Brenna() ? "intr_press_bre" : "intr_press_iso", gameObject());
  StartRoutine(Nudge());
}

Routine ClickFeedbackSlide::Nudge() {
  float elapsed = 0;
  bool back = false;
  for (;;) {
    // Time climbs past duration and then counts down at the same rate, so the default 0.2 gives a
    // round trip of about 0.4 seconds.
    elapsed += back ? -Time::deltaTime() : Time::deltaTime();
    float t = elapsed / duration;
    if (elapsed > duration) back = true;
    // Testing back as well keeps a first step with zero delta time from ending the nudge at once.
    if (back && t <= 0) {
      // Back home exactly: the last step would otherwise leave it a step short.
      transform()->SetPosition(fromAnchor);
      co_return;
    }
    transform()->SetPosition(Vector3::Lerp(fromAnchor, toAnchor, Mathf::Clamp01(t)));
    co_await NextFrame();
  }
}

}  // namespace game
