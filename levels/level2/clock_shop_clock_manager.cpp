/*
 * Runs the clock machine's two closing steps from a count that callers raise and lower through
 * AddInt and RemoveInt. Update polls that count each frame: it tells the wheel when just the gear
 * is left, closes the lid once didGear is set, and then starts the raven step. IsSolved and
 * SuckedInRaven are each followed by a save when they turn true, and Awake rebuilds the matching
 * end state from them without the lid's swing or the racing hands.
 */
#include "levels/level2/clock_shop_clock_manager.h"

#include "effects/meshes/spiral_funnel.h"
#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "framework/clock/clock.h"
#include "framework/clock/clock_displays.h"
#include "framework/clock/clock_hand_drag.h"
#include "framework/clock/clock_setups.h"
#include "framework/save/save_system.h"
#include "framework/sound/audio_manager.h"
#include "framework/sound/sound_wheel.h"
#include "levels/level2/clock_face_lid.h"
#include "levels/level2/gem_master.h"
#include "levels/level2/odiles_gears.h"
#include "levels/level2/raven_in_clock_shop02.h"
#include "levels/level2/rotate_cogwheel_right.h"
#include "levels/level2/zoom_in_room.h"

namespace game {

using namespace engine;

namespace {

template <typename T>
void Switch(GameObject* go, bool on) {
  if (!go) return;
  if (T* c = go->GetComponent<T>()) c->SetEnabled(on);
}

void Switch(Animator* a, bool on) {
  if (a) a->SetEnabled(on);
}

}  // namespace

void ClockShopClockManager::Awake() {
  zoom = FindObjectOfType<ZoomInRoom>();
  if (IsSolved) CloseTheLid(false);
  // Repeats the state that RavenStep and Wait leave behind: the components on the clock are off,
  // the animator drives the hands and uiTrigger can be tapped.
  if (SuckedInRaven) {
    if (Collider* c = uiTrigger.get()) c->SetEnabled(true);
    Switch<ClockHandAnimationSound>(minHand.get(), true);
    GameObject* c = clock.get();
    Switch<Clock>(c, false);
    Switch<SetClockTime>(c, false);
    Switch<ClockHandDrag>(c, false);
    Switch<SoundWheel>(c, false);
    Switch<ClockHandles>(c, false);
    Switch(clockHandAnim.get(), true);
  }
}

// A solved load starts at 1, the same count that onlyGearLeft asks for, so two more aims bring it
// to the 3 of the raven step.
void ClockShopClockManager::Start() { count = IsSolved ? 1 : 0; }

void ClockShopClockManager::Update() {
  const GemMaster* gems = gemMaster.get();
  if (RotateCogwheelRight* wheel = rightWheel.get()) {
    wheel->onlyGearLeft = count == 1 && gems && gems->Solved() && !alreadySolved;
  }
  // CloseTheLid sets first, on load as well as live, so a didGear that stays true closes the lid
  // and saves just once.
  if (didGear && !first) {
    IsSolved = true;
    SaveSystem::Save();
    CloseTheLid(true);
  }
  // RavenStep sets SuckedInRaven, which keeps this from starting again on the next frame while
  // count is still 3.
  if (!SuckedInRaven && count == 3 && IsSolved) RavenStep();
}

void ClockShopClockManager::RavenStep() {
  if (!zoom) zoom = FindObjectOfType<ZoomInRoom>();
  if (ZoomInRoom* z = zoom.get()) {
    z->ZoomOut();
  } else {
    noZoom_.Warn("ClockShopClockManager on {0}: no active ZoomInRoom; the view stays put",
                 gameObject()->name());
  }
  AudioManager::Instance()->TriggerEvent("mc_solved", gameObject());
  StartRoutine(Wait());
  if (SpiralFunnel* f = funnel.get()) f->ShowAnim();
  SuckedInRaven = true;
  SaveSystem::Save();
  Switch<ClockHandAnimationSound>(minHand.get(), true);
  if (RavenInClockShop02* raven = ravenManager.get()) raven->RavenGetsSuckedIn();
}

void ClockShopClockManager::CloseTheLid(bool itsLive) {
  alreadySolved = true;
  if (ClockFaceLid* lid = faceLid.get()) lid->CloseIt(itsLive);
  if (itsLive) {
    if (OdilesGears* g = odilesGears.get()) g->PlayAnim();
  }
  for (Ref<Collider>* c : {&gear, &quartz, &tiger, &ruby, &onyx, &paralute, &magnet}) {
    if (Collider* col = c->get()) col->SetEnabled(false);
  }
  first = true;
}

void ClockShopClockManager::AddInt() {
  ++count;
  Debug::Log("ClockShopClockManager: count {0}", count);
}

void ClockShopClockManager::RemoveInt() {
  --count;
  Debug::Log("ClockShopClockManager: count {0}", count);
}

Routine ClockShopClockManager::Wait() {
  if (Collider* c = uiTrigger.get()) c->SetEnabled(true);
  GameObject* c = clock.get();
  Switch<SetClockTime>(c, false);
  Switch<ClockHandDrag>(c, false);
  Switch<SoundWheel>(c, false);
  Clock* hands = c ? c->GetComponent<Clock>() : nullptr;
  // Two whole twelve-hour rounds, left unwrapped so the hands end where they began.
  const float start = hands ? hands->minuteAngle : 0.0f;
  // One hour is 360 degrees of minuteAngle, so two rounds are 2 x 12 x 360 = 8640. At 0.172 per
  // second the race takes about 5.8 seconds.
  const float end = start + 8640.0f;
  float t = 0;
  while (t < 1) {
    t += Time::deltaTime() * 0.172f;
    if (Clock* h = c ? c->GetComponent<Clock>() : nullptr) {
      h->minuteAngle = Mathf::SmoothStep(start, end, t);
    }
    co_await NextFrame();
  }
  // Clock goes off after the race and not before it, because the loop turns the hands through its
  // minuteAngle. From here the animator has them.
  Switch<Clock>(c, false);
  Switch<ClockHandles>(c, false);
  Switch(clockHandAnim.get(), true);
}

}  // namespace game
