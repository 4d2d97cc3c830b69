/*
 * Flies an item between its place in the world and the camera's overlay. The public entry points
 * go through Begin to a ShowRoutine on the enabled instance, which chains Flight calls with
 * presses, sounds or a caller's routine according to the Road. Each show has an id in running_;
 * ItemVisible stays true while that list has entries. OnDisable empties the list, so a routine
 * that resumes control after running outside code must check its id before going on.
 */
#include "interface/local_ui_anchor.h"

#include <algorithm>
#include <utility>

#include "effects/sparks/sparkler.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/render/sprite_renderer.h"
#include "framework/sound/audio_manager.h"

namespace game {

using namespace engine;

// running_ is left out because its spark keys point into routine frames of the original; a copy
// holding them could stop the original's sparks.
LocalUIAnchor::LocalUIAnchor(const LocalUIAnchor& other)
    : Component(other),
      anchor(other.anchor),
      outAnchor(other.outAnchor),
      fadeBG(other.fadeBG),
      animSpeed(other.animSpeed),
      toUI(other.toUI),
      outOfScreen(other.outOfScreen) {}

void LocalUIAnchor::ShowAndTake(LocalUIShow item, Callback callBack) {
  Begin(Road::Take, std::move(item), std::move(callBack), {});
}

void LocalUIAnchor::ShowAndUse(LocalUIShow item, Callback callBack) {
  Begin(Road::Use, std::move(item), std::move(callBack), {});
}

void LocalUIAnchor::ShowAndControll(LocalUIShow item, Callback callBack, Routine controllAnim) {
  Begin(Road::Controll, std::move(item), std::move(callBack), std::move(controllAnim));
}

void LocalUIAnchor::Show(LocalUIShow item, Callback callBack) {
  Begin(Road::Show, std::move(item), std::move(callBack), {});
}

void LocalUIAnchor::Begin(Road road, LocalUIShow item, Callback callBack, Routine controllAnim) {
  LocalUIAnchor* self = Inst.get();
  // Taken before item is moved into the routine, as the warning needs the name.
  const Transform* t = item.transform.get();
  if (!self || !self->isActiveAndEnabled()) {
    Debug::LogWarning("LocalUIAnchor: no overlay in the scene; '{0}' is not shown",
                      t ? t->gameObject()->name() : std::string("?"));
    return;
  }
  self->StartRoutine(
      self->ShowRoutine(road, std::move(item), std::move(callBack), std::move(controllAnim)));
}

Routine LocalUIAnchor::ShowRoutine(Road road, LocalUIShow item, Callback callBack,
                                   Routine controllAnim) {
  Transform* t = item.transform.get();
  if (!t) {
    // Nothing to fly; the caller's state still moves on.
    Debug::LogWarning("LocalUIAnchor '{0}': the item to show has no transform",
                      gameObject()->name());
    if (callBack) callBack();
    co_return;
  }
  // Shows can overlap and finish in a different order, so a show is found by id, not by its
  // position in running_.
  const std::uint32_t id = ++lastShowId_;
  running_.push_back({id, nullptr});
  ItemVisible = true;

  Transform* parent = t->parent();
  // The pose before the first flight, kept so that the item can return to exactly where it was.
  const PosRotScl start(t);
  const PosRotScl atAnchor = AtAnchor(item.showValue, anchor.get(), parent, start);
  const bool sparkles = road == Road::Take || road == Road::Use;
  PosRotScl out;
  if (sparkles) {
    // A random tilt of up to 30 degrees either way, so items do not leave or enter at the same
    // angle each time.
    const float roll = Random::Range(-30.0f, 30.0f);
    out = AtAnchor(item.showValue, outAnchor.get(), parent, start)
              .Rotate(Quaternion::AngleAxis(roll, Vector3::forward));
    if (item.sparklePoints.empty()) {
      Debug::LogWarning("LocalUIAnchor '{0}': item '{1}' has no sparkle points",
                        gameObject()->name(), t->gameObject()->name());
    } else if (Camera* c = cam.get()) {
      Sparkler::ShowSparks(item.sparklePoints, c);
      // The array lives in this routine's frame; OnDisable stops it by its address.
      running_.back().sparkKey = &item.sparklePoints;
    }
  }
  const Ref<Transform> itemRef = item.transform;
  auto post = [&] {
    if (item.soundID.empty()) return;
    if (Transform* now = itemRef.get()) {
      AudioManager::Instance()->TriggerEvent(item.soundID, now->gameObject());
    }
  };
  // True again in the frame after a press, so a button held down since the pick-up does not send
  // the item away.
  auto notPressed = [] { return !Input::GetMouseButtonDown(0); };

  switch (road) {
    case Road::Take:
      co_await Flight(itemRef, start, atAnchor, Curve::ToUI, false, 0, bgFadeMax);
      while (notPressed()) co_await NextFrame();
      post();
      // The sound event runs outside code; if that disabled the overlay, the id is gone and the
      // show ends here without its callback.
      if (!IsRunning(id)) co_return;
      co_await Flight(itemRef, atAnchor, out, Curve::OutOfScreen, false, bgFadeMax, 0);
      break;
    case Road::Use:
      // The take-away flight backwards, then the fly-in backwards.
      co_await Flight(itemRef, atAnchor, out, Curve::OutOfScreen, true, 0, bgFadeMax);
      post();
      if (!IsRunning(id)) co_return;
      co_await WaitForSeconds(1.25f);
      co_await Flight(itemRef, start, atAnchor, Curve::ToUI, true, bgFadeMax, 0);
      break;
    case Road::Controll: {
      co_await Flight(itemRef, start, atAnchor, Curve::ToUI, false, 0, bgFadeMax);
      // Started on the overlay, so OnDisable's StopAllRoutines ends it together with the show.
      const RoutineHandle own = StartRoutine(std::move(controllAnim));
      if (!IsRunning(id)) co_return;
      co_await own;
      co_await Flight(itemRef, atAnchor, start, Curve::OutOfScreen, false, bgFadeMax, 0);
      break;
    }
    case Road::Show:
      co_await Flight(itemRef, start, atAnchor, Curve::ToUI, false, 0, bgFadeMax);
      while (notPressed()) co_await NextFrame();
      co_await Flight(itemRef, atAnchor, start, Curve::OutOfScreen, false, bgFadeMax, 0);
      break;
  }

  if (sparkles) {
    Sparkler::StopSparks(item.sparklePoints);
    for (RunningShow& s : running_) {
      // Forgotten before the callback: should that disable the overlay, OnDisable must not stop
      // these sparks a second time.
      if (s.id == id) s.sparkKey = nullptr;
    }
  }
  // The flag holds through the callback.
  if (callBack) callBack();
  Finish(id);
}

// Moves the item one step per frame; at animSpeed 2 and 0.1 s frames, t goes 0.2, 0.4 and so on to
// 1. The arguments are values because the routine outlives the call. If the item is destroyed on
// the way, the flight still runs out, so the show can finish.
Routine LocalUIAnchor::Flight(Ref<Transform> item, PosRotScl from, PosRotScl to, Curve curve,
                              bool backwards, float bgFrom, float bgTo) {
  float t = 0;
  while (t < 1) {
    // A speed of 0 or less would never arrive: such a flight takes one frame.
    t = animSpeed > 0 ? t + Time::deltaTime() * animSpeed : 1.0f;
    const AnimationCurve& c = curve == Curve::ToUI ? toUI : outOfScreen;
    // At t = 0.25 a backwards flight reads the curve at 0.75, replaying the same easing in
    // reverse.
    const float lerp = c.Evaluate(backwards ? 1 - t : t);
    if (Transform* tr = item.get()) PosRotScl::Lerp(from, to, lerp).SetTransform(tr);
    SetBackdrop(Mathf::SmoothStep(bgFrom, bgTo, t));
    co_await NextFrame();
  }
}

PosRotScl LocalUIAnchor::AtAnchor(const PosRotScl& showValue, Transform* through, Transform* parent,
                                  const PosRotScl& fallback) {
  if (!through) {
    saidNoAnchor_.Warn("LocalUIAnchor '{0}': anchor or outAnchor not set; items stay in place",
                       gameObject()->name());
    return fallback;
  }
  // The pose goes from the anchor's space to the world and then into the parent's; without a
  // parent, world and local are the same.
  const PosRotScl world = showValue.ToWorld(through);
  return parent ? world.ToLocal(parent) : world;
}

void LocalUIAnchor::SetBackdrop(float alpha) {
  if (SpriteRenderer* sr = fadeBG.get()) sr->color = Color(0, 0, 0, alpha);
}

bool LocalUIAnchor::IsRunning(std::uint32_t id) const {
  return std::any_of(running_.begin(), running_.end(),
                     [id](const RunningShow& s) { return s.id == id; });
}

bool LocalUIAnchor::Finish(std::uint32_t id) {
  auto it = std::find_if(running_.begin(), running_.end(),
                         [id](const RunningShow& s) { return s.id == id; });
  // OnDisable may have emptied the list during the callback and has then reset the flag itself.
  if (it == running_.end()) return false;
  running_.erase(it);
  // A show started from the callback of another keeps the flag.
  ItemVisible = !running_.empty();
  return true;
}

void LocalUIAnchor::OnEnable() {
  Inst = this;
  SetBackdrop(0);
  if (!fadeBG) {
    Debug::LogWarning("LocalUIAnchor '{0}': no fadeBG set; the world is not dimmed",
                      gameObject()->name());
  }
  Transform* parent = transform()->parent();
  cam = parent ? parent->GetComponent<Camera>() : nullptr;
  if (!cam) {
    Debug::LogWarning("LocalUIAnchor '{0}': no camera on its parent; items show without sparks",
                      gameObject()->name());
  }
}

void LocalUIAnchor::OnDisable() {
  // A room or scene left mid-show must not leave the world without input.
  if (!running_.empty()) {
    for (const RunningShow& s : running_) {
      // Sparks are stopped before the routines, since the keys are addresses of arrays inside the
      // routine frames.
      if (s.sparkKey) Sparkler::StopSparksOf(s.sparkKey);
    }
    running_.clear();
    ItemVisible = false;
    StopAllRoutines();
  }
  SetBackdrop(0);
  // Another overlay may have been enabled since and must stay registered.
  if (Inst.get() == this) Inst = nullptr;
}

}  // namespace game
