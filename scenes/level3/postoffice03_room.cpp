#include "scenes/level3/postoffice03_room.h"

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/sound/play_forest_ambience.h"
#include "levels/level3/post_office03.h"
#include "scenes/level3/world_lamps_piece.h"
#include "scenes/support/level_rig.h"

namespace game {

using namespace engine;

namespace {

// The hub's close-up leaves the camera at z 14 looking along +z; the wall of boxes is 6
// units on.
constexpr float kWall = 20;
constexpr Vector3 kBoxBAt{-2.8f, 0.6f, kWall};
constexpr Vector3 kBoxCAt{2.8f, 0.6f, kWall};
// The lamp card hangs above the boxes, the code notes below their wheels.
constexpr Vector3 kLampCardAt{0, 2.7f, kWall - 0.2f};
constexpr float kCardSpacing = 0.45f;
constexpr float kNoteY = -1.4f;
constexpr float kDigitSpacing = 0.35f;

// Small paper: 64 pixels to 0.4 units.
std::shared_ptr<Sprite> Named(const std::string& name) {
  auto texture = std::make_shared<Texture2D>(64, 64, name);
  auto sprite = Sprite::Create(texture, Rect(0, 0, 64, 64), Vector2(0.5f, 0.5f), 160);
  sprite->name = name;
  return sprite;
}

void Sprite(SceneNode node, const std::string& name, int order = 0) {
  node.Add<SpriteRenderer>([&](SpriteRenderer& s) {
    s.sprite = Named(name);
    s.SetSortingOrder(order);
  });
}

// Her half of the world lamps: a card with one lamp drawn per number, lit or dark.
void LampCard(SceneBuilder& b, GameObject* side, const char* name, int first) {
  SceneNode card = b.Object(name, side).At(kLampCardAt);
  Sprite(card, "world_lamp_card");
  for (int i = 0; i < 12; ++i) {
    const int n = first + i;
    const std::string number = (n < 10 ? "0" : "") + std::to_string(n);
    SceneNode lamp =
        card.Child("Card" + number).At({(static_cast<float>(i) - 5.5f) * kCardSpacing, 0, -0.01f});
    const bool lit = kLampPattern[static_cast<std::size_t>(n - 1)];
    Sprite(lamp, std::string(lit ? "world_lamp_card_lit_" : "world_lamp_card_dark_") + number, 1);
  }
}

// Two digits of a code, the other two left blank: `front` says which pair she knows.
void CodeNote(SceneBuilder& b, GameObject* side, const char* name, const Vector3& boxAt,
              const std::array<int, 4>& code, bool front) {
  SceneNode note = b.Object(name, side).At({boxAt.x, boxAt.y + kNoteY, kWall - 0.2f});
  Sprite(note, "post_code_note");
  for (int i = 0; i < 4; ++i) {
    const bool known = front ? i < 2 : i >= 2;
    SceneNode digit = note.Child("Digit" + std::to_string(i))
                          .At({(static_cast<float>(i) - 1.5f) * kDigitSpacing, 0, -0.01f});
    Sprite(digit, known ? "post_code_digit_" + std::to_string(code[i]) : "post_code_blank", 1);
  }
}

}  // namespace

PostOffice03Room BuildPostOffice03Room(SceneBuilder& b, LevelRig& rig) {
  PostOffice03Room out;
  RoomFurnishing f = AddFurnishedRoom<PostOffice03>(b, rig.rooms, "PostOffice03");
  out.furnishing = f;
  auto* office = static_cast<PostOffice03*>(f.room);
  office->forAmb = rig.forAmb;
  GameObject* room = office->gameObject();

  // The back button's gate: a swipe camera of its own that never moves the view.
  SceneNode cam = b.Object("PostOfficeCam", room);
  office->VerticalSwipeCam = cam.Add<VerticalSwipeCam>([](VerticalSwipeCam& v) {
    v.startingAtTop = false;
    v.min = 0;
    v.max = 0;
    v.buttonVisibility = 0.5f;
    v.SetEnabled(false);
  });

  PostBoxLockSettings b3;
  b3.name = "PostBoxB";
  b3.localPosition = kBoxBAt;
  b3.doorIdentifier = DoorIdentifier::PostBoxB;
  b3.code = kBoxBCode;
  out.boxB = BuildPostBoxLock(b, b3, room);
  PostBoxLockSettings c3;
  c3.name = "PostBoxC";
  c3.localPosition = kBoxCAt;
  c3.doorIdentifier = DoorIdentifier::PostBoxC;
  c3.code = kBoxCCode;
  out.boxC = BuildPostBoxLock(b, c3, room);

  LampCard(b, f.brenna, "LampCardFirst", 1);
  LampCard(b, f.isolde, "LampCardSecond", 13);
  CodeNote(b, f.brenna, "BoxBCodeFront", kBoxBAt, kBoxBCode, true);
  CodeNote(b, f.brenna, "BoxCCodeBack", kBoxCAt, kBoxCCode, false);
  CodeNote(b, f.isolde, "BoxBCodeBack", kBoxBAt, kBoxBCode, false);
  CodeNote(b, f.isolde, "BoxCCodeFront", kBoxCAt, kBoxCCode, true);
  return out;
}

}  // namespace game
