#include "scenes/level3/clockshop03_room.h"

#include <memory>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "engine/text/typeset.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/sound/play_forest_ambience.h"
#include "interface/text/xml_text.h"
#include "levels/level3/clockshop03.h"
#include "scenes/level3/morse_piece.h"
#include "scenes/level3/phone_piece.h"
#include "scenes/support/level_rig.h"

namespace game {

using namespace engine;

namespace {

// The hub's close-up leaves the main camera at z 14 looking along +z; the generator's
// panel stands 5 units on, at the bottom of the shelves, where the swipe camera starts.
constexpr Vector3 kGeneratorAt{0, -0.3f, 19};
// The camera climbs 6 units; the morse machine stands at the top.
constexpr float kShelvesHeight = 6;
constexpr Vector3 kMorseAt{0, kShelvesHeight, 19};
// Each sister's note hangs above the panel, clear of its buttons.
constexpr Vector3 kGeneratorNoteAt{-3.6f, 1.8f, 19.2f};
constexpr Vector3 kMorseNoteAt{-3.6f, kShelvesHeight + 1.6f, 19.2f};
// The phone stands right of the telegraph; each sister's card with the other's code hangs
// on the left, below her telegraph note.
constexpr Vector3 kPhoneAt{3.9f, kShelvesHeight, 19};
constexpr Vector3 kPhoneCardAt{-3.6f, kShelvesHeight - 1.6f, 19.2f};

std::shared_ptr<Sprite> Named(const char* name) {
  auto texture = std::make_shared<Texture2D>(64, 64, name);
  auto sprite = Sprite::Create(texture, Rect(0, 0, 64, 64), Vector2(0.5f, 0.5f), 16);
  sprite->name = name;
  return sprite;
}

void Note(SceneBuilder& b, GameObject* furnishing, const char* name, const Vector3& at,
          const char* id) {
  SceneNode note = b.Object(name, furnishing).At(at);
  note.Add<Typeset>([](Typeset& t) {
    t.SetFontSize(1.6f);
    t.SetAlignment(TextAlignment::Center);
    t.SetEnableWordWrapping(true);
  });
  note.Add<XmlText>([id](XmlText& x) { x.ID = id; });
}

}  // namespace

Clockshop03Room BuildClockshop03Room(SceneBuilder& b, LevelRig& rig) {
  Clockshop03Room out;
  RoomFurnishing f = AddFurnishedRoom<Clockshop03>(b, rig.rooms, "Clockshop03");
  out.furnishing = f;
  auto* shop = static_cast<Clockshop03*>(f.room);
  shop->forAmb = rig.forAmb;

  // The shop's swipe camera rides on the main camera and climbs the shelves; the room
  // switches it on only while the shop is shown.
  SceneNode cam(b, rig.mainCamera()->gameObject());
  VerticalSwipeCam* swipe = cam.Add<VerticalSwipeCam>([](VerticalSwipeCam& v) {
    v.startingAtTop = false;
    v.min = 0;
    v.max = kShelvesHeight;
    v.buttonVisibility = 0.5f;
    v.SetEnabled(false);
  });
  shop->VerticalSwipeCam = swipe;

  GameObject* room = f.room->gameObject();
  SceneNode darkness = b.Object("Darkness", room).At({0, kShelvesHeight / 2, 18.5f});
  darkness.Add<SpriteRenderer>([](SpriteRenderer& s) {
    s.sprite = Named("ShopDarkness");
    s.color = Color(0, 0, 0, 0.85f);
    s.SetSortingOrder(20);
  });
  SceneNode postNote = b.Object("PostNote", room).At({3.8f, 1.6f, 19.1f});
  postNote.Add<SpriteRenderer>([](SpriteRenderer& s) { s.sprite = Named("GeneratorPostNote"); });
  SceneNode light = b.Object("ClockshopLight", room).At({0, kShelvesHeight / 2, 18}).Inactive();
  light.Add<SpriteRenderer>([](SpriteRenderer& s) { s.sprite = Named("ClockshopLight"); });

  GeneratorPieceSettings gen;
  gen.localPosition = kGeneratorAt;
  gen.cam = swipe;
  gen.darkness = darkness;
  gen.postNote = postNote;
  gen.clockshopLight = light;
  out.generator = BuildGeneratorPiece(b, room, gen);

  // Each sister reads which steps her own screen hints; the other's she hears.
  Note(b, f.brenna, "GeneratorNote", kGeneratorNoteAt, "Level3_Clockshop_GeneratorNote_B");
  Note(b, f.isolde, "GeneratorNote", kGeneratorNoteAt, "Level3_Clockshop_GeneratorNote_I");

  BuildMorsePiece(b, room, kMorseAt);
  // The first sister holds the telegram's letters, the second the sound of the one letter
  // the machine's buttons do not play.
  Note(b, f.brenna, "MorseNote", kMorseNoteAt, "Level3_Clockshop_MorseNote_B");
  Note(b, f.isolde, "MorseNote", kMorseNoteAt, "Level3_Clockshop_MorseNote_I");

  // The telegraph at the top needs the camera before the phone is solved, so the
  // generator keeps the camera's gate and the phone gates nothing here.
  out.phone = BuildPhonePiece(b, room, kPhoneAt, nullptr);
  // Each sister's card shows the code her sister dials, in the phone's signs.
  SceneNode forIsolde = b.Object("PhoneCardForIsolde", f.brenna).At(kPhoneCardAt);
  forIsolde.Add<SpriteRenderer>(
      [](SpriteRenderer& s) { s.sprite = Named("PhoneCode_Plus_5_0_Star"); });
  SceneNode forBrenna = b.Object("PhoneCardForBrenna", f.isolde).At(kPhoneCardAt);
  forBrenna.Add<SpriteRenderer>(
      [](SpriteRenderer& s) { s.sprite = Named("PhoneCode_7_Hash_2_Wiggly"); });
  return out;
}

}  // namespace game
