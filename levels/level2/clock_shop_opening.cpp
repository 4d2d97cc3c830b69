/*
 * Decides from the hub clock and the key whether a tap on the door leads to the day shop, the
 * night shop or just a message. UpdateSignAndLight derives the sign, lights and bushes from the
 * same state, and runs on enabling, when Update sees a change of hours, and after the delayed
 * light switch. The static goneInWithKey outlives the disabled hub, which is how OnEnable knows
 * that the player is coming back from the night shop.
 */
#include "levels/level2/clock_shop_opening.h"

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "framework/cameras/zoom_cam.h"
#include "framework/clock/clock.h"
#include "framework/input/controll.h"
#include "framework/sound/audio_manager.h"
#include "interface/complex_ui_item.h"
#include "interface/local_ui_anchor.h"
#include "levels/level2/clockshop_bushes.h"

namespace game {

using namespace engine;

bool ClockShopOpening::ClockShopIsOpen() const {
  const Clock* c = clock.get();
  if (!c) return false;
  // One hour is 360 degrees of minuteAngle: 3420 gives 9.5, which is open with the default hours
  // of 9 to 12.
  const float h = c->minuteAngle / 360.0f;
  return hours.x <= h && h <= hours.y;
}

void ClockShopOpening::UpdateSignAndLight() {
  const bool byHours = ClockShopIsOpen();
  IsOpen = byHours || goneInWithKey;
  // The sign follows the hours alone, so it stays up while the key keeps the shop lit.
  if (GameObject* s = sign.get()) s->SetActive(!byHours);
  if (GameObject* l = lights.get()) l->SetActive(IsOpen);
  ClockshopBushes::SetActive(IsOpen);
}

void ClockShopOpening::OnEnable() {
  myRoom = GetComponent<Room>();
  if (!zoomCam) {
    if (Camera* cam = Camera::main()) zoomCam = cam->gameObject()->GetComponentInParent<ZoomCam>();
  }
  Controll::onTappedCollider.Add(
      this, [this](Collider* collider, bool tapStart) { onTappedCollider(collider, tapStart); });
  // Back from the night shop: the update below still finds the flag set and keeps the lights on,
  // until the routine clears it 0.75 seconds later.
  if (goneInWithKey) StartRoutine(DelayedKeyAction(false));
  UpdateSignAndLight();
}

void ClockShopOpening::OnDisable() { Controll::onTappedCollider.Remove(this); }

void ClockShopOpening::Update() {
  if (ClockShopIsOpen() != IsOpen) UpdateSignAndLight();
}

void ClockShopOpening::onTappedCollider(Collider* collider, bool tapstart) {
  // A swipe that turns the hub and ends on the door is no knock on it.
  if (tapstart || !collider || collider != coll.get() || Controll::SwipedALot) return;
  Room* room = myRoom.get();
  ZoomCam* zoom = zoomCam.get();
  auto enter = [&](Room::Name to) {
    if (room) room->Exit(to);
    if (zoom) zoom->CamZoom(to);
  };
  // The hours come first, so during them even an owner of the key enters the day shop.
  if (ClockShopIsOpen()) {
    enter(dayRoom);
    return;
  }
  if (!HasSecretKey) {
    UIItemDisplay::Show(uiItem.get(), nullptr, nullptr);
    return;
  }
  if (!ShowedUnlocking) {
    StartRoutine(WaitforKeySound());
    Ref<Transform> key = localUIShow.transform;
    if (Transform* k = key.get()) k->gameObject()->SetActive(true);
    LocalUIAnchor::ShowAndUse(localUIShow, [key] {
      if (Transform* k = key.get()) k->gameObject()->SetActive(false);
    });
    enter(nightRoom);
    ShowedUnlocking = true;
  } else {
    enter(nightRoom);
  }
  StartRoutine(DelayedKeyAction(true));
}

Routine ClockShopOpening::WaitforKeySound() {
  co_await WaitForSeconds(0.3f);
  AudioManager::Instance()->TriggerEvent("cs_unlock_door", gameObject());
}

Routine ClockShopOpening::DelayedKeyAction(bool open) {
  co_await WaitForSeconds(0.75f);
  goneInWithKey = open;
  AudioManager::Instance()->TriggerEvent("cs_light_switch", gameObject());
  UpdateSignAndLight();
}

}  // namespace game
