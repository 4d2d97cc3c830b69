#include "scenes/level3/house03_room.h"

#include <memory>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/sound/play_forest_ambience.h"
#include "levels/level3/house03.h"
#include "levels/level3/mech_anim_enable.h"
#include "scenes/support/level_rig.h"

namespace game {

using namespace engine;

namespace {

// As in the clock shop: the close-up leaves the camera at z 14 looking along +z. The lock
// sits low before the camera's start; the bird perches above it, where the camera glides
// once the cage opens.
constexpr float kRoomHeight = 1.5f;
constexpr Vector3 kLockAt{0, -0.8f, 19};
constexpr Vector3 kBirdAt{0, 2.0f, 19.2f};
constexpr Vector3 kCageAt{0, 1.2f, 19.6f};
constexpr Vector3 kNameCardAt{-3.4f, -0.6f, 19.2f};

std::shared_ptr<Sprite> Named(const char* name) {
  auto texture = std::make_shared<Texture2D>(64, 64, name);
  auto sprite = Sprite::Create(texture, Rect(0, 0, 64, 64), Vector2(0.5f, 0.5f), 16);
  sprite->name = name;
  return sprite;
}

}  // namespace

House03Room BuildHouse03Room(SceneBuilder& b, LevelRig& rig) {
  House03Room out;
  RoomFurnishing f = AddFurnishedRoom<House03>(b, rig.rooms, "House03");
  out.furnishing = f;
  auto* house = static_cast<House03*>(f.room);
  house->forAmb = rig.forAmb;

  SceneNode cam(b, rig.mainCamera()->gameObject());
  VerticalSwipeCam* swipe = cam.Add<VerticalSwipeCam>([](VerticalSwipeCam& v) {
    v.startingAtTop = false;
    v.min = 0;
    v.max = kRoomHeight;
    v.buttonVisibility = 0.5f;
    v.SetEnabled(false);
  });
  house->VerticalSwipeCam = swipe;

  GameObject* room = f.room->gameObject();
  SceneNode cage = b.Object("CageBars", room).At(kCageAt);
  cage.Add<SpriteRenderer>([](SpriteRenderer& s) { s.sprite = Named("BirdCage"); });

  out.bird = BuildBirdPiece(b, room, kBirdAt, swipe);
  house->birdAnim = out.bird.wake;
  out.cage = BuildCagePiece(b, room, kLockAt, out.bird.wake, swipe);

  // The first sister knows how the bird's name begins, the second how it ends.
  SceneNode first = b.Object("BirdNameStart", f.brenna).At(kNameCardAt);
  first.Add<SpriteRenderer>([](SpriteRenderer& s) { s.sprite = Named("NameCard_I_V_Blank"); });
  SceneNode last = b.Object("BirdNameEnd", f.isolde).At(kNameCardAt);
  last.Add<SpriteRenderer>([](SpriteRenderer& s) { s.sprite = Named("NameCard_Blank_Blank_O"); });
  return out;
}

}  // namespace game
