/*
 * Answers a tap on the lid with a short wiggle, until the lid has been slid open. The input
 * callback records the press, Update judges the release and starts the routine, and the routine
 * moves the lid between the two anchor places read at that moment. Update polls the drag script
 * for the opening, so nothing has to notify this component.
 */
#include "levels/level1/click_well_lid.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "framework/core/sister_set.h"
#include "framework/input/controll.h"
#include "framework/input/own_tap.h"
#include "framework/sound/audio_manager.h"
#include "puzzles/drag_horizontal.h"

namespace game {

using namespace engine;

void ClickWellLid::OnEnable() {
  ogPos_ = 0;
  Controll::onTappedCollider.Add(this, [this](Collider* collider, bool tapStart) {
    OwnTap::Press(collider, tapStart, col.get(), isActive, mouseDownPosition);
  });
  col = GetComponent<Collider>();
}

void ClickWellLid::OnDisable() {
  Controll::onTappedCollider.Remove(this);
  isActive = false;
}

void ClickWellLid::Update() {
  if (movedIt_) return;
  // Latched: sliding the lid closed again does not bring the wiggle back.
  if (const DragHorizontal* drag = dragScript.get(); drag && drag->opening > kMovedOpening) {
    movedIt_ = true;
    return;
  }
  if (!OwnTap::Released(isActive, mouseDownPosition, kTapPixels)) return;
  AudioManager::Instance()->TriggerEvent(SisterSet::Brenna() ? "intr_press_bre" : "intr_press_iso",
                                         gameObject());
  const Vector3 here = transform()->position();
  const GameObject* from = fromAnchor.get();
  const GameObject* to = toAnchor.get();
  StartRoutine(
      Wiggle(from ? from->transform()->position() : here, to ? to->transform()->position() : here));
}

Routine ClickWellLid::Wiggle(Vector3 from, Vector3 to) {
  float elapsed = 0;
  bool back = false;
  while (true) {
    const float dt = Time::deltaTime();
    elapsed += back ? -dt : dt;
    // Time runs up past the duration and then down again. With 0.2 s and frames of 0.15 s, elapsed
    // goes 0.15, 0.30 (the turn, where 1.5 is clamped to 1, the far end), then 0.15 on the way
    // back.
    if (!back && elapsed > duration) back = true;
    // A zero duration goes out in one frame and back in the next.
    const float r = duration > 0 ? elapsed / duration : (back && elapsed <= 0 ? 0.0f : 1.0f);
    if (back && r <= 0) co_return;
    transform()->SetPosition(Vector3::Lerp(from, to, Mathf::Clamp01(r)));
    co_await NextFrame();
  }
}

}  // namespace game
