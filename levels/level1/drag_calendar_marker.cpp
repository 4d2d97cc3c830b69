/*
 * Keeps the marker on one of the day places throughout a drag: a press on it starts the hold, each
 * held frame jumps it to the place nearest the pointer, and the release compares its position with
 * the right day. The result goes to the static CalendarManager::dayCorrect, while triggeredDay
 * remembers that this marker set it. Start has to run first, since it collects the places and the
 * collider that the later steps use.
 */
#include "levels/level1/drag_calendar_marker.h"

#include "engine/camera/camera.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "framework/core/sister_set.h"
#include "framework/input/controll.h"
#include "framework/sound/audio_manager.h"
#include "levels/level1/calendar_manager.h"
#include "puzzles/turn_control.h"

namespace game {

using engine::Vector3;

void DragCalendarMarker::Start() {
  collider_ = GetComponent<engine::Collider>();
  dayTransforms.clear();
  if (engine::Transform* d = days.get()) {
    for (int i = 0; i < d->childCount(); ++i) dayTransforms.emplace_back(d->GetChild(i));
  }
  // An index into the children, so the solved day 17 needs at least 18 of them; with fewer the
  // marker keeps its scene position.
  const int want = CalendarManager::Solved ? kSolvedDay : 0;
  if (want >= static_cast<int>(dayTransforms.size())) {
    engine::Debug::LogWarning("DragCalendarMarker on {0}: days has no child {1}; left in place",
                              gameObject()->name(), want);
  } else {
    transform()->SetPosition(dayTransforms[static_cast<std::size_t>(want)].get()->position());
  }
  // Placing is no move: the marker ticks only when a drag takes it to another day.
  transform()->hasChanged = false;
}

bool DragCalendarMarker::IveBeenTapped() const {
  return TurnControl::IveBeenTapped(collider_.get());
}

Vector3 DragCalendarMarker::GetClosestDayPos() const {
  engine::Camera* cam = engine::Camera::main();
  if (!cam || dayTransforms.empty() || !dayTransforms.front()) return transform()->position();
  // The distance is taken from the first day place alone, so the places are expected to share one
  // z.
  const float depth = dayTransforms.front().get()->position().z - cam->transform()->position().z;
  Vector3 pointer = Controll::PointerPosition();
  pointer.z = depth;
  const Vector3 world = cam->ScreenToWorldPoint(pointer);
  Vector3 best = transform()->position();
  // Negative means no candidate yet, as a squared distance cannot be below zero. The strict
  // comparison further down lets the first of two equally near places win.
  float bestSqr = -1;
  for (const engine::Ref<engine::Transform>& t : dayTransforms) {
    const engine::Transform* day = t.get();
    if (!day) continue;
    const Vector3 p = day->position();
    const float sqr = (p - world).sqrMagnitude();
    if (bestSqr < 0 || sqr < bestSqr) {
      bestSqr = sqr;
      best = p;
    }
  }
  return best;
}

void DragCalendarMarker::PostBySister(const char* brenna, const char* isolde) {
  AudioManager::Instance()->TriggerEvent(SisterSet::Brenna() ? brenna : isolde, gameObject());
}

void DragCalendarMarker::Update() {
  if (engine::Input::GetMouseButtonDown(0) && !isActive && IveBeenTapped()) {
    PostBySister("intr_press_bre", "intr_press_iso");
    isActive = true;
    // The answer is withdrawn at the grab, not at the next release, so it does not count while the
    // marker is held. Clearing both flags together lets the release set them again.
    if (triggeredDay) {
      triggeredDay = false;
      CalendarManager::dayCorrect = false;
    }
  }
  if (isActive && engine::Input::GetMouseButton(0)) {
    const Vector3 day = GetClosestDayPos();
    // Written only when it moves: every write raises the changed flag, and so the tick.
    if (day != transform()->position()) transform()->SetPosition(day);
    if (transform()->hasChanged) {
      AudioManager::Instance()->TriggerEvent("_01clockshop_calendar_marker", gameObject());
      transform()->hasChanged = false;
    }
  }
  if (engine::Input::GetMouseButtonUp(0) && isActive) {
    PostBySister("intr_release_bre", "intr_release_iso");
    isActive = false;
    const engine::Transform* right = rightDay.get();
    // The marker already sits exactly on a day place here, so the range merely absorbs a small
    // offset between rightDay and that place.
    if (!triggeredDay && right &&
        (transform()->position() - right->position()).magnitude() < kRightDayRange) {
      triggeredDay = true;
      CalendarManager::dayCorrect = true;
    }
  }
}

void DragCalendarMarker::OnDisable() {
  // A grab cut off by the room going away is no release on a day.
  isActive = false;
}

}  // namespace game
