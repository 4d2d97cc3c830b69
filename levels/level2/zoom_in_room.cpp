/*
 * Moves its own object between two anchors: in on entry, out when ZoomOut is called. Both
 * directions share MoveCam, which also handles the one-time hold. Once isSolved is set, by ZoomOut
 * or from the raven flag in Awake, later entries start no zoom.
 */
#include "levels/level2/zoom_in_room.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "framework/core/sister_set.h"
#include "framework/input/cut_scene.h"
#include "framework/save/save_system.h"
#include "framework/sound/audio_manager.h"
#include "levels/level2/clock_shop_clock_manager.h"

namespace game {

using namespace engine;

namespace {

Vector3 PosOf(const Ref<GameObject>& anchor, const Vector3& fallback) {
  const GameObject* go = anchor.get();
  return go ? go->transform()->position() : fallback;
}

}  // namespace

void ZoomInRoom::Awake() { isSolved = ClockShopClockManager::SuckedInRaven; }

void ZoomInRoom::OnEnable() {
  if (!SisterSet::Brenna() || day || isSolved) return;
  const Vector3 here = transform()->position();
  StartRoutine(MoveCam(PosOf(fromAnchor, here), PosOf(toAnchor, here), true));
  StartRoutine(Wait());
}

void ZoomInRoom::ZoomOut() {
  AudioManager::Instance()->TriggerEvent("world_zoom_movement", gameObject());
  const Vector3 here = transform()->position();
  StartRoutine(MoveCam(PosOf(toAnchor, here), PosOf(fromAnchor, here), false));
  isSolved = true;
}

Routine ZoomInRoom::MoveCam(Vector3 startPos, Vector3 endPos, bool linearIn) {
  if (!ClockShopClockManager::ZoomedIn) {
    CutScene::Block hold;
    co_await WaitForSeconds(kFirstHold);
    // The flag is set and saved only after the hold, so a hold cut short is played again on the
    // next entry.
    hold.End();
    ClockShopClockManager::ZoomedIn = true;
    SaveSystem::Save();
    linearIn = false;
  }
  float lerp = 0;
  // The eased entry runs at half rate: with a duration of 0.2 it takes 0.4 seconds, while the
  // smooth-step move takes 0.2.
  do {
    // No duration: the whole way in one step.
    lerp = duration > 0 ? lerp + Time::deltaTime() / duration * (linearIn ? 0.5f : 1.0f) : 1.0f;
    float a =
        linearIn ? 1 - Mathf::Pow(1 - Mathf::Clamp01(lerp), 2.5f) : Mathf::SmoothStep(0, 1, lerp);
    // Only NaN differs from itself; it is replaced by the end position.
    if (!(a == a)) a = 1;
    transform()->SetPosition(Vector3::Lerp(startPos, endPos, Mathf::Clamp01(a)));
    co_await NextFrame();
  } while (lerp < 1);
}

Routine ZoomInRoom::Wait() {
  co_await WaitForSeconds(duration);
  // Only the day room's copy would switch the note on, and that copy never zooms in.
  if (day) {
    if (GameObject* n = noteCol.get()) {
      if (auto* c = n->GetComponent<Collider>()) c->SetEnabled(true);
    }
  }
}

}  // namespace game
