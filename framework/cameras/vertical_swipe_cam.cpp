/*
 * Moves a camera up and down between two local heights by swipe, mouse wheel, a recorded cinematic
 * move or an eased animation. The inputs don't move it directly: Update turns whichever one acts
 * into smoothMouseDelta, subtracts that from the local height, clamps the result and reports it to
 * the sound. Awake has to run before OnEnable, which places the camera using the stored x and z
 * and the ordered limits. AnimateToHeight runs as a routine beside Update and blocks new input
 * through a static flag shared by all these cameras.
 */
#include "framework/cameras/vertical_swipe_cam.h"

#include <utility>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "framework/core/game_manager.h"
#include "framework/core/sister_set.h"
#include "framework/input/controll.h"
#include "framework/input/developer_keys.h"
#include "framework/sound/audio_manager.h"
#include "interface/ui_item.h"
#include "interface/ui_item_display.h"

namespace game {

using namespace engine;

void VerticalSwipeCam::Awake() {
  const Vector3 local = transform()->localPosition();
  zPos = local.z;
  const SisterHouseCamera* sister = GetComponent<SisterHouseCamera>();
  xPos = sister ? sister->GetXPos() : local.x;
  if (min > max) {
    Debug::LogWarning("VerticalSwipeCam '{0}': min {1} above max {2}; the limits are swapped",
                      gameObject()->name(), min, max);
    std::swap(min, max);
  }
  minRange = min;
  maxRange = max;
  // Scaled in place, so this must run once per camera; a second pass would apply speed twice.
  moveMultiplier *= speed;
  maxSpeed *= speed;
  scrollWheelSpeed *= speed;
}

void VerticalSwipeCam::OnEnable() {
  Place(startingAtTop ? max : min);
  Controll::onSwipeStart.Add(this, [this](Vector2, Vector2) {
    if (MovementIsAllowed() && !AnimatingCam) {
      swiping = true;
      // Starting from the present pointer height keeps the first step from including the distance
      // to where the last swipe ended.
      lastMouseY = Controll::MouseViewPos().y;
    }
  });
  Controll::onSwipeStop.Add(this, [this] { swiping = false; });
}

void VerticalSwipeCam::OnDisable() {
  Controll::onSwipeStart.Remove(this);
  Controll::onSwipeStop.Remove(this);
  swiping = false;
  // The routine may outlive the disable; without this the game's taps would stay blocked.
  if (animating_) {
    // The static flag is cleared here only if this camera's own animation is running, so disabling
    // one camera doesn't unblock input during another's.
    animating_ = false;
    AnimatingCam = false;
    ++animGeneration_;
  }
}

void VerticalSwipeCam::Update() {
  float wheel = 0;
  if (!GameManager::IsHandheldPlatform() && UIItem::SwipingAllowed()) {
    wheel = Input::GetAxis("Mouse ScrollWheel");
  }
  // A swipe in progress wins over the wheel.
  const bool wheelActs = !Mathf::Approximately(wheel, 0.0f) && !swiping;
  const float dt = Time::deltaTime();
  const float localY = transform()->localPosition().y;

  if (MovementIsAllowed() && !AnimatingCam) {
    if (wheelActs) {
      UIItemDisplay::ScrollWheelAction(wheel);
      smoothMouseDelta = Mathf::Lerp(smoothMouseDelta, -wheel * scrollWheelSpeed, dt * 30);
    } else if (swiping) {
      const float nowY = Controll::MouseViewPos().y;
      const float step = Mathf::Clamp(
          (nowY - lastMouseY) * moveMultiplier * Controll::AspectYAdjust(), -maxSpeed, maxSpeed);
      lastMouseY = nowY;
      // At 60 frames a second dt * 60 is 1 and the step applies whole; at 120 it closes half the
      // gap.
      smoothMouseDelta = Mathf::Lerp(smoothMouseDelta, step, dt * 60);
    } else if (CinematicMove* cinematic = cimematicMove.get()) {
      // Chosen so that the subtraction below lands on the cinematic height: at localY 8 with a
      // target of 3 the delta is 5, and 8 - 5 gives 3.
      smoothMouseDelta = localY - Mathf::Lerp(minRange, maxRange, cinematic->GetLerp());
    } else {
      // The momentum fades after release, by about 5% a frame at 60 frames a second.
      smoothMouseDelta = Mathf::Lerp(smoothMouseDelta, 0.0f, dt * 3);
    }
  }

  const float newY = YClamp(localY - smoothMouseDelta);
  Place(newY);
  height = Mathf::InverseLerp(minRange, maxRange, newY);
  AudioManager::Instance()->SetRTPC("percentage", height, gameObject());
}

void VerticalSwipeCam::SetSwipeAllow(IAllowSwiping* swipeAllow) {
  iAllowSwiping = swipeAllow;
  if (swipeAllow && !iAllowSwiping) {
    Debug::LogWarning("VerticalSwipeCam '{0}': the swipe gate is no scene object; no gate set",
                      gameObject()->name());
  }
}

void VerticalSwipeCam::AnimateToHeight(float lerp) {
  animating_ = true;
  AnimatingCam = true;
  // Raising the generation makes an older routine quit at its next check, so two animations don't
  // compete for the height.
  StartRoutine(HeightRoutine(LocalFraction(), lerp, ++animGeneration_));
}

Routine VerticalSwipeCam::HeightRoutine(float from, float to, std::uint32_t generation) {
  const float start = Mathf::Lerp(min, max, from);
  const float end = Mathf::Lerp(min, max, to);
  float t = 0;
  while (t < 1) {
    if (generation != animGeneration_) co_return;  // taken over or disabled
    t += Time::deltaTime();
    Place(Mathf::SmoothStep(start, end, t));
    co_await NextFrame();
  }
  // The last wait may have seen a disable or a newer animation. The flags then belong to that one,
  // and clearing them here would unblock input too early.
  if (generation != animGeneration_) co_return;
  animating_ = false;
  AnimatingCam = false;
}

float VerticalSwipeCam::GetLerp() const {
  return Mathf::InverseLerp(min, max, transform()->position().y);
}

bool VerticalSwipeCam::ButtonVisible() const {
  const float f = LocalFraction();
  // Measures the distance from the starting end: starting at the top with f at 0.9 gives 0.1,
  // which shows the button for a buttonVisibility of 0.2. The comparison is strict, so a
  // buttonVisibility of 0 hides it even at that end.
  return (startingAtTop ? 1 - f : f) < buttonVisibility;
}

bool VerticalSwipeCam::MovementIsAllowed() const {
  IAllowSwiping* gate = iAllowSwiping.get();
  return !gate || gate->CanSwipe();
}

float VerticalSwipeCam::YClamp(float yPos) {
  // Tests the unclamped height, so moving away from a limit keeps its momentum: from max with a
  // delta of 0.5, yPos is already below max.
  if (yPos <= min || yPos >= max) smoothMouseDelta = 0;
  return Mathf::Clamp(yPos, min, max);
}

void VerticalSwipeCam::SetEditorPos(bool top) { Place(top ? max : min); }

float VerticalSwipeCam::LocalFraction() const {
  return Mathf::InverseLerp(min, max, transform()->localPosition().y);
}

void VerticalSwipeCam::Place(float y) { transform()->SetLocalPosition({xPos, y, zPos}); }

void CinematicMove::Awake() {
  Transform* parent = transform()->parent();
  VerticalSwipeCam* cam = parent ? parent->GetComponent<VerticalSwipeCam>() : nullptr;
  if (!cam) {
    Debug::LogWarning("CinematicMove '{0}': the parent carries no VerticalSwipeCam",
                      gameObject()->name());
    return;
  }
  cam->cimematicMove = this;
  startingAtTop = cam->startingAtTop;
}

// Each call advances lerp by a frame's time, so call it at most once a frame. The camera skips the
// call while the wheel or a swipe steers, which pauses the move. A key press during the move stops
// it and puts lerp back at the starting end.
float CinematicMove::GetLerp() {
  if (Input::GetKeyDown(DeveloperKeys::Of(DevKey::PlayCinematicMove))) {
    if (moving) lerp = startingAtTop ? 1.0f : 0.0f;
    moving = !moving;
  }
  if (moving) lerp += Time::deltaTime() * speed * (startingAtTop ? -1.0f : 1.0f);
  return accelCurve.Evaluate(lerp);
}

}  // namespace game
