/*
 * Builds the phone's parts as child nodes first and then gathers them in the Phone component on
 * the root, which takes pointers to the keys, lights, slots, bell, cup, names and ladder. The
 * sisters' key layouts and codes reach the phone as strings; no symbol is written on a key or slot
 * here. Parts that need the phone in return are linked after it exists. The lists are filled in
 * key order, and that shared order is what ties a symbol, a key and its light together.
 */
#include "scenes/level3/phone_piece.h"

#include <memory>
#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "engine/text/typeset.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "levels/level3/ladder.h"
#include "levels/level3/phone.h"
#include "levels/level3/phone_button.h"
#include "levels/level3/phone_check.h"
#include "levels/level3/phone_slot.h"
#include "levels/level3/phone_texts.h"
#include "levels/level3/phone_upstairs.h"
#include "levels/level3/start_animation.h"

namespace game {

using namespace engine;

namespace {

// Equals the length of both button strings in PhoneCodes, one symbol to a key. It also sets the
// number of floating names.
constexpr int kKeys = 14;
// One slot for each symbol of a code; both codes are four long.
constexpr int kSlots = 4;
constexpr int kColumns = 4;
// Keys and slots share this step, which keeps each slot straight above a column of keys.
constexpr float kKeyStep = 0.42f;
constexpr float kKeysTop = 0.6f;
constexpr float kSlotsY = 1.1f;
constexpr Vector3 kCupAt{0, 1.6f, 0};
// The ladder hangs out of sight above the phone and comes down beside the cup.
constexpr Vector3 kLadderUp{0.7f, 4.0f, 0.1f};
constexpr Vector3 kLadderDown{0.7f, 2.3f, 0.1f};
constexpr Vector3 kUpstairsAt{0.7f, 2.7f, 0.05f};
// The names' circle: its centre below and left of the phone, the column's middle left of it.
constexpr Vector3 kPivotAt{-1.2f, -1.0f, -0.2f};
// The x is written out from the pivot's: -1.2 - 2.5 = -3.7. Whoever moves the pivot has to change
// this too, or the distance of 2.5 between them is lost.
constexpr Vector3 kGroupAt{-1.2f - 2.5f, -1.0f, -0.2f};
constexpr Vector3 kSourceAt{0, 0.2f, -0.2f};
constexpr Vector3 kRotatorAt{-0.3f, 0.4f, -0.2f};

// A picture of 32 pixels at 64 to the unit, so half a unit wide, with its pivot in the middle.
// Texture and sprite carry the same name.
std::shared_ptr<Sprite> Named(const std::string& name) {
  auto texture = std::make_shared<Texture2D>(32, 32, name);
  auto sprite = Sprite::Create(texture, Rect(0, 0, 32, 32), Vector2(0.5f, 0.5f), 64);
  sprite->name = name;
  return sprite;
}

SpriteRenderer* AddSprite(SceneNode& n, const std::string& name, int order) {
  return n.Add<SpriteRenderer>([&](SpriteRenderer& s) {
    s.sprite = Named(name);
    s.SetSortingOrder(order);
  });
}

// Sets size and alignment only; the words stay unset by the callers here.
Typeset* AddText(SceneNode& n, float size) {
  return n.Add<Typeset>([size](Typeset& t) {
    t.SetFontSize(size);
    t.SetAlignment(TextAlignment::Center);
  });
}

// Two looping states that lead into each other: startMoving takes Still to Ringing, stopMoving
// takes it back. States and triggers are matched by their strings, so a name changed in one place
// must be changed in the transitions as well.
std::shared_ptr<AnimatorController> BellController() {
  auto still = std::make_shared<AnimationClip>("PhoneStill");
  still->SetLength(1);
  auto ringing = std::make_shared<AnimationClip>("PhoneRinging");
  ringing->SetLength(0.5f);
  auto controller = std::make_shared<AnimatorController>("PhoneBell");
  controller->AddTrigger("startMoving");
  controller->AddTrigger("stopMoving");
  AnimatorState& rest = controller->AddState("Still", still);
  rest.loop = true;
  rest.transitions.push_back({"Ringing", {{AnimatorConditionMode::If, "startMoving", 0}}});
  AnimatorState& ring = controller->AddState("Ringing", ringing);
  ring.loop = true;
  ring.transitions.push_back({"Still", {{AnimatorConditionMode::If, "stopMoving", 0}}});
  return controller;
}

}  // namespace

PhonePiece BuildPhonePiece(SceneBuilder& b, GameObject* parent, const Vector3& localPosition,
                           VerticalSwipeCam* cam) {
  PhonePiece out;
  SceneNode root = b.Object("Phone", parent).At(localPosition);
  AddSprite(root, "PhoneBody", 1);

  SceneNode bell = root.Child("PhoneBell").At({0, 1.25f, -0.02f});
  AddSprite(bell, "PhoneBell", 2);
  Animator* bellAnim = bell.Add<Animator>([](Animator& a) { a.SetController(BellController()); });
  // Wraps the bell's animator; the phone later receives this component as sAnim, not the animator
  // itself.
  StartAnimation* ringing = bell.Add<StartAnimation>([&](StartAnimation& s) { s.anim = bellAnim; });

  std::vector<GameObject*> lights;
  for (int i = 0; i < kKeys; ++i) {
    // Rows fill from the left and go downwards. Key 14 has i = 13, so row 3 and column 1: x = (1 -
    // 1.5) * 0.42 = -0.21 and y = 0.6 - 3 * 0.42 = -0.66. The last row thus holds just two keys.
    const int row = i / kColumns;
    const int col = i % kColumns;
    const float x = (static_cast<float>(col) - 1.5f) * kKeyStep;
    const float y = kKeysTop - static_cast<float>(row) * kKeyStep;
    SceneNode key = root.Child("PhoneKey" + std::to_string(i + 1)).At({x, y, -0.05f});
    key.Add<BoxCollider>([](BoxCollider& c) { c.size = {0.36f, 0.36f, 0.3f}; });
    SceneNode up = key.Child("Up");
    AddSprite(up, "PhoneKeyUp", 3);
    SceneNode upText = up.Child("Symbol").At({0, 0.05f, -0.01f});
    Typeset* upTs = AddText(upText, 0.3f);
    // The key starts released, with Down inactive. Its symbol sits 0.03 lower than the one on Up,
    // so the sign sinks along with the key.
    SceneNode down = key.Child("Down").Inactive();
    AddSprite(down, "PhoneKeyDown", 3);
    SceneNode downText = down.Child("Symbol").At({0, 0.02f, -0.01f});
    Typeset* downTs = AddText(downText, 0.3f);
    // The light lies behind the key's picture, in depth and in sorting order, and is left active;
    // the phone gets it through butLights.
    SceneNode light = key.Child("Light").At({0, 0, 0.01f});
    AddSprite(light, "PhoneKeyLight", 2);
    lights.push_back(light);
    out.keys.push_back(key.Add<PhoneButton>([&](PhoneButton& k) {
      k.upButton = up.get();
      k.downButton = down.get();
      k.upText = upTs;
      k.downText = downTs;
      k.eventPress = "intr_press_bre";
      k.eventRelease = "intr_release_bre";
    }));
  }

  std::vector<PhoneSlot*> slots;
  for (int i = 0; i < kSlots; ++i) {
    // The same formula as for the keys' columns: the four slots run from x = -0.63 to 0.63.
    const float x = (static_cast<float>(i) - 1.5f) * kKeyStep;
    SceneNode slot = root.Child("PhoneSlot" + std::to_string(i + 1)).At({x, kSlotsY, -0.05f});
    Typeset* text = AddText(slot, 0.35f);
    slots.push_back(slot.Add<PhoneSlot>([&](PhoneSlot& s) { s.text = text; }));
  }

  SceneNode cup = root.Child("PhoneCup").At(kCupAt);
  AddSprite(cup, "PhoneCup", 3);
  cup.Add<BoxCollider>([](BoxCollider& c) { c.size = {1.2f, 0.35f, 0.3f}; });

  SceneNode texts = root.Child("PhoneTexts");
  SceneNode group = texts.Child("Group").At(kGroupAt);
  SceneNode pivot = texts.Child("Pivot").At(kPivotAt);
  SceneNode source = texts.Child("Source").At(kSourceAt);
  SceneNode rotator = texts.Child("Rotator").At(kRotatorAt);
  std::vector<Typeset*> names;
  std::vector<SpriteRenderer*> blobs;
  for (int i = 0; i < kKeys; ++i) {
    const std::string n = std::to_string(i + 1);
    // Blobs and names are all stacked at the parent's origin here. PhoneTexts receives them as two
    // lists in which entry i of one belongs to entry i of the other.
    SceneNode blob = texts.Child("NameBlob" + n).At({0, 0, 0.02f});
    blobs.push_back(blob.Add<SpriteRenderer>([](SpriteRenderer& s) {
      s.sprite = Named("PhoneNameBlob");
      s.SetDrawMode(SpriteDrawMode::Sliced);
      s.SetSortingOrder(6);
    }));
    SceneNode name = texts.Child("Name" + n);
    names.push_back(AddText(name, 0.35f));
  }
  out.texts = texts.Add<PhoneTexts>([&](PhoneTexts& t) {
    for (Typeset* n : names) t.texts.emplace_back(n);
    for (SpriteRenderer* s : blobs) t.blobs.emplace_back(s);
    t.group = group->transform();
    t.pivot = pivot->transform();
    t.source = source->transform();
    t.rotator = rotator->transform();
    t.extraAngle = 0;
  });

  SceneNode ladderRoot = root.Child("PhoneLadder");
  SceneNode rungs = ladderRoot.Child("Ladder").At(kLadderUp);
  AddSprite(rungs, "PhoneLadder", 4);
  // A marker without a picture, 1.7 units below the ladder's start. Both are children of the same
  // node, so their local positions can be compared directly.
  SceneNode target = ladderRoot.Child("LadderTarget").At(kLadderDown);
  out.ladder = ladderRoot.Add<Ladder>([&](Ladder& l) {
    l.ladder = rungs->transform();
    l.target = target->transform();
    l.speed = 1.5f;
    l.soundTime = 0.85f;
  });

  SceneNode upstairs = root.Child("Upstairs").At(kUpstairsAt);
  SceneNode forBrenna = upstairs.Child("UpstairsBrenna");
  AddSprite(forBrenna, "UpstairsLantern", 3);
  SceneNode forIsolde = upstairs.Child("UpstairsIsolde");
  AddSprite(forIsolde, "UpstairsMusicBox", 3);
  // Both objects are built active at the same spot, and the component gets one pointer for each
  // sister.
  upstairs.Add<PhoneUpstairs>([&](PhoneUpstairs& u) {
    u.brenna = forBrenna.get();
    u.isolde = forIsolde.get();
  });

  out.phone = root.Add<Phone>([&](Phone& p) {
    // Entry i of the button string belongs to buttons[i] and butLights[i]. With Brenna's
    // "7+3*1#9~024856" her code "7#2~" lies on keys 1, 6, 10 and 8.
    p.brennaButtons = PhoneCodes::kBrennaButtons;
    p.brennaCode = PhoneCodes::kBrennaCode;
    p.isoldeButtons = PhoneCodes::kIsoldeButtons;
    p.isoldeCode = PhoneCodes::kIsoldeCode;
    for (PhoneSlot* s : slots) p.slots.emplace_back(s);
    for (PhoneButton* k : out.keys) p.buttons.emplace_back(k);
    for (GameObject* l : lights) p.butLights.emplace_back(l);
    p.sAnim = ringing;
    p.cup = cup.get();
    p.cam = cam;
    p.ladder = out.ladder;
    p.texts = out.texts;
  });
  // The keys were made before the phone, so their way back to it is filled in here. The cup's
  // check is added later still and can take the pointer at once.
  for (PhoneButton* k : out.keys) k->manager = out.phone;
  out.cup = cup.Add<PhoneCheck>([&](PhoneCheck& c) {
    c.manager = out.phone;
    c.eventPress = "intr_press_bre";
  });
  return out;
}

}  // namespace game
