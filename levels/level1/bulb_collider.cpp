/*
 * Turns taps and moth landings into sideways impulses on the bulb's body. Both pass a world point
 * and a strength to Push and then call Hit on the bulb switch. Taps come from the input service,
 * subscribed only while the component is enabled. Holding the developer key moves the body to the
 * pointer in FixedUpdate instead.
 */
#include "levels/level1/bulb_collider.h"

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "framework/input/controll.h"
#include "framework/input/developer_keys.h"
#include "framework/sound/audio_manager.h"
#include "levels/level1/light_bulb_switch.h"

namespace game {

using namespace engine;

void BulbCollider::OnEnable() {
  Controll::onTappedColliders2D.Add(this, [this](Collider2D** colliders, int hits, bool tapStart) {
    OnTapped2D(colliders, hits, tapStart);
  });
}

void BulbCollider::OnDisable() { Controll::onTappedColliders2D.Remove(this); }

void BulbCollider::OnTapped2D(Collider2D** colliders, int hits, bool tapStart) {
  if (!tapStart) return;
  // Every 2D press sounds the bulb, whichever collider it hit (the switch too).
  const Transform* b = bulb.get();
  AudioManager::Instance()->TriggerEvent("steam_bulb_touch", b ? b->gameObject() : gameObject());
  for (int i = 0; i < hits; ++i) {
    if (!colliders[i] || colliders[i] != coll.get()) continue;
    Push(Controll::TapWorldPos, tapImpact);
    if (LightBulbSwitch* light = bulbSwitch.get()) light->Hit();
    // One push and one flicker a tap, even if the collider is listed twice.
    return;
  }
}

void BulbCollider::MothImpact(Vector3 pos) {
  const Transform* b = bulb.get();
  if (!b) return;
  // The spot is turned with the bulb, so it follows the swing; the bulb's scale is not applied.
  Push(b->position() + b->rotation() * pos, mothImpact);
  if (LightBulbSwitch* light = bulbSwitch.get()) light->Hit();
}

void BulbCollider::Push(const Vector3& from, float impact) {
  const Transform* b = bulb.get();
  Rigidbody2D* body = rigidbody2d.get();
  if (!b || !body) return;
  // Scaled before y and z are dropped, so the angle weakens the push: an offset of (3, 4, 0) with
  // impact 1 gives 0.6, and one straight below gives 0.
  const Vector3 v = (b->position() - from).normalized() * impact;
  body->AddForceAtPosition(Vector2(v.x, 0), Vector2(from.x, from.y), ForceMode2D::Impulse);
}

void BulbCollider::FixedUpdate() {
  if (!Input::GetKey(DeveloperKeys::Of(DevKey::DragBulb))) return;
  const Camera* c = cam.get();
  Rigidbody2D* body = rigidbody2d.get();
  if (!c || !body) return;
  Vector3 screen = Input::mousePosition();
  // The distance from the camera to the plane z = 0: a camera at z = -10 gives 10.
  screen.z = -c->transform()->position().z;
  const Vector3 world = c->ScreenToWorldPoint(screen);
  body->MovePosition(Vector2(world.x, world.y));
}

}  // namespace game
