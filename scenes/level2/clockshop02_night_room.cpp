#include "scenes/level2/clockshop02_night_room.h"

#include <cmath>
#include <memory>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/math/rect.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "engine/text/typeset.h"
#include "framework/sound/play_forest_ambience.h"
#include "interface/text/xml_text.h"
#include "levels/level2/clockshop02_night.h"
#include "levels/level2/zoom_in_room.h"
#include "scenes/level2/clock_machine_piece.h"
#include "scenes/level2/shop_camera_link.h"
#include "scenes/support/level_rig.h"

namespace game {

using namespace engine;

namespace {

// The hub's close-up leaves the camera at z 14 looking along +z; the machine stands 6
// units on. The first sister's zoom brings the camera 2 units nearer.
constexpr Vector3 kMachineAt{0, 0, 20};
constexpr Vector3 kWideView{0, 0, 14};
constexpr Vector3 kCloseView{0, 0, 16};

void Note(SceneBuilder& b, GameObject* furnishing, const char* name, const Vector3& at,
          const char* id) {
  SceneNode note = b.Object(name, furnishing).At(at);
  note.Add<Typeset>([](Typeset& t) {
    t.SetFontSize(1.2f);
    t.SetAlignment(TextAlignment::Center);
  });
  note.Add<XmlText>([id](XmlText& x) { x.ID = id; });
}

}  // namespace

RoomFurnishing BuildClockshop02NightRoom(SceneBuilder& b, LevelRig& rig) {
  RoomFurnishing f = AddFurnishedRoom<Clockshop02_Night>(b, rig.rooms, "Clockshop02_Night");
  static_cast<Clockshop02_Night*>(f.room)->forAmb = rig.forAmb;
  GameObject* room = f.room->gameObject();
  BuildClockMachinePiece(b, room, kMachineAt, rig.mainCamera()->transform());

  // The zoom moves the main camera; the room lends it out only while it is shown.
  SceneNode from = b.Object("ZoomFrom", room).At(kWideView);
  SceneNode to = b.Object("ZoomTo", room).At(kCloseView);
  SceneNode cam(b, rig.mainCamera()->gameObject());
  auto* zoom = cam.Add<ZoomInRoom>([&](ZoomInRoom& z) {
    z.fromAnchor = from.get();
    z.toAnchor = to.get();
    z.SetEnabled(false);
  });
  b.Object("CameraLink", room).Add<ShopCameraLink>([&](ShopCameraLink& l) { l.zoom = zoom; });

  // Each step's clue is cut in two, one half on each sister's shelf, so neither device
  // solves the machine alone. Where the needle must point is Brenna's mark, what the mark is
  // for Isolde's note; the other halves stand in the same place on both shelves.
  using L = ClockMachineLayout;
  const float goal = L::kMagnetGoalDegrees * Mathf::Deg2Rad;
  const Vector3 markAt =
      kMachineAt + L::kNeedle + Vector3(std::cos(goal), std::sin(goal), 0) * 0.35f;
  SceneNode mark = b.Object("NeedleMark", f.brenna).At(markAt + Vector3(0, 0, 0.05f));
  mark.Add<SpriteRenderer>([](SpriteRenderer& s) {
    auto texture = std::make_shared<Texture2D>(16, 16, "needle_mark_west");
    s.sprite = Sprite::Create(texture, Rect(0, 0, 16, 16));
    s.sprite->name = texture->name;
  });
  Note(b, f.isolde, "NeedleNote", kMachineAt + Vector3(-2.0f, -1.4f, 0),
       "Level2_Clockshop_Needle_Isolde");
  const Vector3 windingAt = kMachineAt + Vector3(2.2f, -1.4f, 0);
  Note(b, f.brenna, "WindingNote", windingAt, "Level2_Clockshop_Winding_Brenna");
  Note(b, f.isolde, "WindingNote", windingAt, "Level2_Clockshop_Winding_Isolde");
  // Each column's plaque stands under its column of the gem board.
  Note(b, f.isolde, "GemPlaque", kMachineAt + L::kGems + Vector3(-0.75f, -0.9f, 0),
       "Level2_Clockshop_Gems_Isolde");
  Note(b, f.brenna, "GemPlaque", kMachineAt + L::kGems + Vector3(0.75f, -0.9f, 0),
       "Level2_Clockshop_Gems_Brenna");
  const Vector3 clockAt = kMachineAt + Vector3(-1.6f, 1.5f, 0);
  Note(b, f.isolde, "ClockNote", clockAt, "Level2_Clockshop_Clock_Isolde");
  Note(b, f.brenna, "ClockNote", clockAt, "Level2_Clockshop_Clock_Brenna");
  return f;
}

}  // namespace game
