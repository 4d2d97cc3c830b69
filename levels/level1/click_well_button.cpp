#include "levels/level1/click_well_button.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "framework/core/sister_set.h"
#include "framework/input/controll.h"
#include "framework/input/own_tap.h"
#include "framework/sound/audio_manager.h"
#include "levels/level1/machine_listener.h"
#include "levels/level1/play_animation.h"

namespace game {

using namespace engine;

namespace {
Vector3 PositionOf(const Ref<GameObject>& go, const Vector3& fallback) {
  const GameObject* g = go.get();
  return g ? g->transform()->position() : fallback;
}
void PlaceAt(const Ref<GameObject>& go, const Vector3& from, const Vector3& to, float r) {
  if (GameObject* g = go.get()) g->transform()->SetPosition(Vector3::Lerp(from, to, r));
}
}  // namespace

void ClickWellButton::OnEnable() {
  GameObject* a = animObj.get();
  animScript = a ? a->GetComponent<PlayAnimation>() : nullptr;
  Controll::onTappedCollider.Add(this, [this](Collider* collider, bool tapStart) {
    OwnTap::Press(collider, tapStart, col.get(), isActive, mouseDownPosition);
  });
  col = GetComponent<Collider>();
}

void ClickWellButton::OnDisable() {
  Controll::onTappedCollider.Remove(this);
  isActive = false;
  // Left mid-press (the room changed): the routine is gone or ends by the count, so the
  // button is made ready here, or it would stay without its collider for good.
  if (running_) {
    running_ = false;
    ++run_;
    if (!MachineListener::OpenedUp && !gameObject()->isDestroyPending()) Ready(true);
  }
}

void ClickWellButton::Update() {
  if (!OwnTap::Released(isActive, mouseDownPosition, kTapPixels)) return;
  if (GameObject* on = buttonOn.get()) on->SetActive(false);
  AudioManager::Instance()->TriggerEvent("well_treasure_mechanic", gameObject());
  if (PlayAnimation* anim = animScript.get()) anim->Animate();
  const Vector3 here = transform()->position();
  running_ = true;
  StartRoutine(ShutterRoutine(PositionOf(fromAnchorTop, here), PositionOf(toAnchorTop, here),
                              PositionOf(fromAnchorBot, here), PositionOf(toAnchorBot, here),
                              ++run_));
}

Routine ClickWellButton::ShutterRoutine(Vector3 fromTop, Vector3 toTop, Vector3 fromBot,
                                        Vector3 toBot, std::uint32_t run) {
  if (Collider* c = col.get()) c->SetEnabled(false);
  float elapsed = 0;
  bool back = false;
  while (true) {
    if (run != run_) co_return;
    if (MachineListener::OpenedUp || !shutterUp || !shutterDown) {
      running_ = false;
      co_return;
    }
    const float dt = Time::deltaTime();
    elapsed += back ? -dt : dt;
    if (!back && elapsed > duration) {
      back = true;
      TurnPyramid();
    }
    // A zero duration opens in one frame and closes in the next.
    const float r = duration > 0 ? elapsed / duration : (back && elapsed <= 0 ? 0.0f : 1.0f);
    if (back && r <= 0) {
      running_ = false;
      Ready(false);
      AudioManager::Instance()->TriggerEvent(
          SisterSet::Brenna() ? "intr_press_bre" : "intr_press_iso", gameObject());
      co_return;
    }
    const float t = Mathf::Clamp01(r);
    PlaceAt(shutterUp, fromTop, toTop, t);
    PlaceAt(shutterDown, fromBot, toBot, t);
    co_await NextFrame();
  }
}

void ClickWellButton::TurnPyramid() {
  GameObject* p = pyramid.get();
  if (!p) return;
  // Adding to the world Euler z is a turn about the pyramid's own z axis, whatever the
  // decomposition reads back; multiplying keeps it exact at the pyramid's -90 degree tilt.
  Transform* t = p->transform();
  t->SetRotation(t->rotation() * Quaternion::Euler(0, 0, kTurnDegrees));
}

void ClickWellButton::Ready(bool closeShutters) {
  if (GameObject* on = buttonOn.get()) on->SetActive(true);
  if (Collider* c = col.get()) c->SetEnabled(true);
  if (!closeShutters) return;
  const Vector3 top = PositionOf(fromAnchorTop, transform()->position());
  const Vector3 bot = PositionOf(fromAnchorBot, transform()->position());
  PlaceAt(shutterUp, top, top, 0);
  PlaceAt(shutterDown, bot, bot, 0);
}

}  // namespace game
