/*
 * Dresses the clock shop's front with texts, lights, bushes and a hidden key, then hands the parts
 * that change to one ClockShopOpening on the hub object. The helpers Drawn and Text add their
 * components to a node and return it, so they can wrap the call that creates it. ClockShopOpening
 * comes last because it takes pointers to the sign, the lights, the key, the sparkle point and the
 * close-up item.
 */
#include "scenes/level2/hub02_shop_door.h"

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/rect.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "engine/text/typeset.h"
#include "engine/ui/rect_transform.h"
#include "framework/cameras/zoom_cam.h"
#include "framework/clock/clock.h"
#include "framework/core/pos_rot_scl.h"
#include "framework/rooms/hub02.h"
#include "interface/complex_ui_item.h"
#include "interface/text/xml_text.h"
#include "levels/level2/clock_shop_opening.h"
#include "levels/level2/clockshop_bushes.h"
#include "scenes/level2/hub02_room.h"
#include "scenes/support/level_rig.h"

namespace game {

using namespace engine;

namespace {

SceneNode Drawn(SceneNode node, const std::string& name) {
  node.Add<SpriteRenderer>([&](SpriteRenderer& s) {
    auto texture = std::make_shared<Texture2D>(32, 32, name);
    s.sprite = Sprite::Create(texture, Rect(0, 0, 32, 32));
    s.sprite->name = name;
  });
  return node;
}

SceneNode Text(SceneNode node, const char* id) {
  node.Add<Typeset>([](Typeset& t) {
    t.SetFontSize(1.5f);
    t.SetAlignment(TextAlignment::Center);
  });
  node.Add<XmlText>([id](XmlText& x) { x.ID = id; });
  return node;
}

}  // namespace

ClockShopOpening* BuildHub02ShopDoor(SceneBuilder& b, LevelRig& rig, const Hub02Room& hub) {
  // The building's front is its -z side, facing the ring's centre.
  SceneNode shop(b, hub.shop);
  // Smaller z is further out from the wall, so the texts at -1.1 stand just in front of the lit
  // windows at -1.05.
  Text(shop.Child("ShopHours").At({-2, 1.5f, -1.1f}), "Level2_Clockshop_Hours");
  SceneNode sign = Text(shop.Child("ShopSign").At({0, 0.5f, -1.1f}), "Level2_Clockshop_Closed");
  SceneNode lights = Drawn(shop.Child("ShopLights").At({0, 2.5f, -1.05f}), "shop_windows_lit");
  SceneNode bushes = shop.Child("ShopBushes").At({0, -3.5f, -2});
  SceneNode lit = Drawn(bushes.Child("LitBushes"), "bushes_lit");
  SceneNode plain = Drawn(bushes.Child("DefaultBushes"), "bushes");
  // Both bush sprites are left active here, and the component is given the two objects to work
  // with.
  bushes.Add<ClockshopBushes>([&](ClockshopBushes& c) {
    c.litBushes = lit.get();
    c.defaultBushes = plain.get();
  });
  // The key flies from the overlay onto the lock; it shows only while used.
  SceneNode key = Drawn(shop.Child("DoorKey").At({0.8f, -0.5f, -1.1f}), "secret_key").Inactive();
  // As a child of the key, the sparkle point moves with it and stays inactive until the key is
  // shown.
  SceneNode sparkle = key.Child("Sparkle").At({0.2f, 0.2f, 0});

  // The shut door's close-up: the door with its sign, full screen.
  SceneNode templates = b.Object("Templates", hub.hub->gameObject()).Inactive();
  // The close-up is active itself but hidden by its inactive parent, so a copy placed under an
  // active parent shows without being switched on.
  SceneNode closed = templates.Child("UIClosedDoor");
  closed.Add<RectTransform>();
  closed.Child("ScaleInfo").Scaled({500, 500, 1});
  Drawn(closed.Child("ClosedDoor"), "shop_door_closed");
  SceneNode itemNode = shop.Child("ClosedDoorItem");
  auto* item = itemNode.Add<UIItemDisplay::Complex_UIItem>([&](UIItemDisplay::Complex_UIItem& it) {
    it.soundID = "gen_change_image";
    it.prefab = closed.get();
  });

  SceneNode hubNode(b, hub.hub->gameObject());
  return hubNode.Add<ClockShopOpening>([&](ClockShopOpening& o) {
    o.clock = hub.turning.clock;
    // The plaque does not read these numbers: its words come from the text ID
    // Level2_Clockshop_Hours, so a change to one leaves the other as it was.
    o.hours = {9, 12};
    o.sign = sign.get();
    o.lights = lights.get();
    // Needs the collider the building got when the hub was built.
    o.coll = hub.shop->GetComponent<Collider>();
    o.zoomCam = rig.zoom();
    o.uiItem = item;
    o.localUIShow.transform = key->transform();
    o.localUIShow.showValue = PosRotScl({0, 0, 0}, {0, 0, 0}, {1, 1, 1});
    o.localUIShow.sparklePoints = {sparkle->transform()};
    o.localUIShow.soundID = "cs_unlock_door";
  });
}

}  // namespace game
