/*
 * Poses the door, and answers taps on its collider by sister: one swings it open, the other gets
 * the locked sound and the bells. The static doorIsOpen is the answer CanSwipe gives, and Start
 * registers this door with the vertical camera. SetOpenPose jumps to a pose, while Opening reaches
 * the open one gradually.
 */
#include "levels/level2/open_door.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/core/sister_set.h"
#include "framework/input/controll.h"
#include "framework/sound/audio_manager.h"
#include "levels/level2/bell_manager.h"
#include "levels/level2/click_bell.h"

namespace game {

using namespace engine;

void OpenDoor::SetOpenPose(bool open) {
  if (Collider* c = coll.get()) c->SetEnabled(!open);
  transform()->SetLocalRotation(Quaternion::Euler(0, open ? kOpenDegrees : 0, 0));
}

void OpenDoor::OnEnable() {
  // clicked is a member, so a door opened by tap stays open when the object is disabled and
  // enabled again.
  const bool open = BellManager::DoorOpened || clicked;
  SetOpenPose(open);
  // From the door itself, so a reload or a new game never leaves the camera free past
  // a shut door.
  doorIsOpen = open;
  Controll::onTappedCollider.Add(this, [this](Collider* collider, bool tapStart) {
    // Acts on the end of a tap, and not again once clicked is set.
    if (!tapStart && collider && collider == coll.get() && !clicked) Tapped();
  });
}

void OpenDoor::OnDisable() { Controll::onTappedCollider.Remove(this); }

void OpenDoor::Start() {
  if (game::VerticalSwipeCam* v = VerticalSwipeCam.get()) v->SetSwipeAllow(this);
}

void OpenDoor::Tapped() {
  if (SisterSet::Brenna()) {
    Rotate(true);
    clicked = true;
    return;
  }
  AudioManager::Instance()->TriggerEvent("door_wood_locked", gameObject());
  for (const Ref<ClickBell>& b : bells) {
    if (ClickBell* bell = b.get()) StartRoutine(bell->AllBells());
  }
}

void OpenDoor::Rotate(bool itsLive) {
  // Set before the instance is looked up, so it holds without a door in the scene, and swiping is
  // allowed while the door still turns.
  doorIsOpen = true;
  OpenDoor* door = Inst();
  if (!door) return;
  if (itsLive) {
    AudioManager::Instance()->TriggerEvent("_01house_opening_door", door->gameObject());
    door->StartRoutine(door->Opening());
  } else {
    door->SetOpenPose(true);
  }
}

Routine OpenDoor::Opening() {
  // Off from the start, so the turning door takes no more taps.
  if (Collider* c = coll.get()) c->SetEnabled(false);
  float t = 0;
  while (t < 1) {
    t += Time::deltaTime() * 0.5f;
    transform()->SetLocalRotation(Quaternion::Euler(0, Mathf::SmoothStep(0, kOpenDegrees, t), 0));
    co_await NextFrame();
  }
}

}  // namespace game
