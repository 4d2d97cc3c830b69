#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector2.h"
#include "framework/rooms/room.h"
#include "interface/local_ui_show.h"
#include "interface/ui_item_display.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class Clock;
class ZoomCam;

// The clock shop's door in the level-2 hub: open by day while the hub clock shows an hour
// within the opening hours, else only with the secret key, which leads into the night
// shop. Also lights the shop, its sign and the bushes before it.
class ClockShopOpening : public engine::Component {
 public:
  engine::Ref<game::Clock> clock;           // the hub clock
  engine::Vector2 hours{9, 12};             // opening hours on the 12-hour dial, both ends open
  engine::Ref<engine::GameObject> sign;     // "closed", shown while the hours keep it shut
  engine::Ref<engine::GameObject> lights;   // shown while IsOpen
  engine::Ref<engine::GameObject> keyIcon;  // not read
  engine::Ref<engine::Collider> coll;       // the door
  engine::Ref<Room> myRoom;                 // found when enabled
  engine::Ref<ZoomCam> zoomCam;             // found when enabled, unless set
  engine::Ref<UIItemDisplay::Complex_UIItem> uiItem;  // the shut door, without the key
  Room::Name dayRoom = Room::Name::_02_Clockshop_Day;
  Room::Name nightRoom = Room::Name::_02_Clockshop_Night;
  LocalUIShow localUIShow;  // the key, while it is used on the door

  static inline bool HasSecretKey = false;  // key "02.Key"
  static inline bool IsOpen =
      false;  // the shop is lit (by the hours or the key); cleared by every load
  static inline bool ShowedUnlocking =
      false;                                 // the key was used on the door; cleared by every load
  static inline bool goneInWithKey = false;  // in the night shop, not yet back; not saved

  bool ClockShopIsOpen() const;
  void UpdateSignAndLight();
  void onTappedCollider(engine::Collider* collider, bool tapstart);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::Routine WaitforKeySound();
  engine::Routine DelayedKeyAction(bool open);
};

}  // namespace game
