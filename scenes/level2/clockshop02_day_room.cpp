/*
 * Furnishes the daytime shop and hands the room component the objects it works with: the ambience,
 * the raven's spot and the gem showcase. The key is wired to its own component instead, and the
 * clock is plain scenery. Positions are in the room's space, where a larger z is farther from the
 * camera.
 */
#include "scenes/level2/clockshop02_day_room.h"

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/rect.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "framework/core/pos_rot_scl.h"
#include "framework/sound/play_forest_ambience.h"
#include "levels/level2/clock_shop_key.h"
#include "levels/level2/clockshop02_day.h"
#include "scenes/pieces/raven_template.h"
#include "scenes/support/level_rig.h"

namespace game {

using namespace engine;

namespace {

// The hub's close-up leaves the camera at z 14; the counter stands 6 units on.
constexpr Vector3 kKeyAt{1.6f, -1.6f, 19.5f};
constexpr Vector3 kShowcaseAt{-1.8f, -1.2f, 20};
constexpr Vector3 kRavenAt{0.8f, 1.4f, 20};

SceneNode Drawn(SceneNode node, const std::string& name) {
  node.Add<SpriteRenderer>([&](SpriteRenderer& s) {
    auto texture = std::make_shared<Texture2D>(32, 32, name);
    s.sprite = Sprite::Create(texture, Rect(0, 0, 32, 32));
    s.sprite->name = name;
  });
  return node;
}

}  // namespace

RoomFurnishing BuildClockshop02DayRoom(SceneBuilder& b, LevelRig& rig) {
  RoomFurnishing f = AddFurnishedRoom<Clockshop02_Day>(b, rig.rooms, "Clockshop02_Day");
  // The cast holds because the line above asked for a room of exactly this type.
  auto* shop = static_cast<Clockshop02_Day*>(f.room);
  shop->forAmb = rig.forAmb;
  GameObject* room = f.room->gameObject();

  Drawn(b.Object("ShopClock", room).At({0, 1.2f, 20.2f}), "clock_face");
  // The template has to be registered before Instantiate can look it up by name.
  RegisterRavenTemplate();
  SceneNode ravenSpot = b.Object("DayRaven", room).At(kRavenAt);
  GameObject* raven = Instantiate(kRavenTemplate, ravenSpot->transform());
  raven->SetName("Raven");
  // The scale sits on the instance, leaving the spot that the room holds unscaled.
  raven->transform()->SetLocalScale({0.35f, 0.35f, 0.35f});
  shop->raven = ravenSpot.get();

  SceneNode showcase = b.Object("DayGems", room).At(kShowcaseAt);
  const char* gems[] = {"gem_ruby", "gem_onyx", "gem_quartz", "gem_tiger"};
  for (int i = 0; i < 4; ++i) {
    // Gems run to the right in steps of 0.45, from x -1.8 for the ruby to -0.45 for the tiger.
    Drawn(showcase.Child(std::string("Showcase_") + gems[i])
              .At({0.45f * static_cast<float>(i), 0, 0}),
          gems[i]);
  }
  shop->gems = showcase.get();

  SceneNode key = Drawn(b.Object("SecretKey", room).At(kKeyAt), "secret_key").Layer("CastOrder0");
  key.Add<BoxCollider>([](BoxCollider& c) { c.size = {0.6f, 0.4f, 0.3f}; });
  SceneNode sparkle = key.Child("Sparkle").At({0.2f, 0.2f, 0});
  key.Add<ClockShopKey>([&](ClockShopKey& k) {
    // Finds the box added above through its base type, so the collider has to come first.
    k.myCollider = key->GetComponent<Collider>();
    k.localUIShow.transform = key->transform();
    k.localUIShow.showValue = PosRotScl({0, 0, 0}, {0, 0, 0}, {1, 1, 1});
    // The sparkle point is a child of the key and moves along with it.
    k.localUIShow.sparklePoints = {sparkle->transform()};
    k.localUIShow.soundID = "gen_positive";
  });
  return f;
}

}  // namespace game
