/*
 * Furnishes the post office with a common part and one part for each sister. The lock, the bug and
 * the still camera go under the room itself, while the envelopes with the post box and the letter
 * go under the two furnishing objects the room helper returns. Three small helpers give nodes
 * their collider, sprite or text, and the components that react to taps get pointers to nodes made
 * just before them. The key icon lies outside the room, on the effect camera's canvas.
 */
#include "scenes/level2/postoffice02_room.h"

#include <memory>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/typeset.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/sound/play_forest_ambience.h"
#include "interface/complex_ui_item.h"
#include "interface/text/xml_text.h"
#include "levels/level2/click_envelope.h"
#include "levels/level2/click_post_box.h"
#include "levels/level2/letter_key_sparks.h"
#include "levels/level2/open_envelope.h"
#include "levels/level2/post_office02.h"
#include "levels/level2/ui_letter_trigger.h"
#include "scenes/level2/letter_piece.h"
#include "scenes/level2/named_sprite.h"
#include "scenes/pieces/post_box_lock_piece.h"
#include "scenes/pieces/post_office_bug_piece.h"
#include "scenes/support/level_rig.h"

namespace game {

using namespace engine;

namespace {

// The hub's close-up of the post office leaves the camera at z 12 looking along +z; the
// wall of boxes is 6 units on.
constexpr float kWall = 18;
constexpr Vector3 kLockAt{-3.6f, 0.2f, kWall};
constexpr Vector3 kBugAt{-0.6f, -2.6f, kWall};
constexpr Vector3 kPostBoxAt{3, 0.8f, kWall};
// One unit nearer the camera than the wall, at z 17 or 5 units from the camera, so the loose
// papers lie in front of the boxes.
constexpr Vector3 kEnvelopeAt{1.0f, -2.2f, kWall - 1};
constexpr Vector3 kSmallEnvelopeAt{4.6f, -2.3f, kWall - 1};
constexpr Vector3 kLetterAt{2.4f, -2.2f, kWall - 1};
// Post box A's code: each sister's paper carries two of its digits.
constexpr std::array<int, 4> kBoxACode{1, 9, 3, 2};

// Puts the node on the layer "CastOrder0" along with its collider and hands the node back, so a
// call can wrap the creation of an object.
SceneNode Tappable(SceneNode node, Vector3 size) {
  node.Layer("CastOrder0").Add<BoxCollider>([&](BoxCollider& c) { c.size = size; });
  return node;
}

void Sprite(SceneNode node, const char* name, int order = 0) {
  node.Add<SpriteRenderer>([&](SpriteRenderer& s) {
    s.sprite = NamedSprite(name);
    s.SetSortingOrder(order);
  });
}

// The id is only a key: XmlText carries it beside the Typeset on the same node, and no wording is
// set here.
void Text(SceneNode node, const char* id, float size) {
  node.Add<Typeset>([&](Typeset& t) {
    t.SetFontSize(size);
    t.SetAlignment(TextAlignment::Center);
  });
  node.Add<XmlText>([&](XmlText& x) { x.ID = id; });
}

// The receipt slides out of the box's slot.
std::shared_ptr<AnimatorController> ReceiptController() {
  // Moves y from -0.2 to -0.9 over one second. The end value is also where the receipt is placed
  // when built, so the two numbers belong together.
  auto clip = std::make_shared<AnimationClip>("ReceiptOut");
  clip->SetCurve("", "localPosition.y", AnimationCurve::EaseInOut(0, -0.2f, 1, -0.9f));
  auto controller = std::make_shared<AnimatorController>("Receipt");
  controller->AddState("ReceiptOut", clip);
  return controller;
}

// The key's icon on the effect camera's canvas, shown once the letter's key is taken.
void EnsureKeyIcon(SceneBuilder& b, LevelRig& rig) {
  // An existing icon ends the work at once, so a second call adds no duplicate. Otherwise the
  // canvas and the icon row are each looked up and made only when absent, which lets other
  // builders create them first.
  if (b.FindPath("EffectCam/FrontCanvas/ItemIcons/KeyIcon")) return;
  GameObject* canvas = b.FindPath("EffectCam/FrontCanvas");
  SceneNode front = canvas ? SceneNode(b, canvas) : b.Object("FrontCanvas", rig.effects.root);
  GameObject* icons = b.FindPath("EffectCam/FrontCanvas/ItemIcons");
  SceneNode row = icons ? SceneNode(b, icons) : front.Child("ItemIcons");
  // Starts inactive, so it stays unseen until something switches it on.
  SceneNode key = row.Child("KeyIcon").Inactive();
  Sprite(key, "item_icon_secret_key");
}

// The post box's children are placed by depth, with smaller z nearer the camera. The collider is 1
// deep, so its front is at -0.5; the flap at -0.55 and the receipt at -0.56 lie just before it,
// and the letter's place in the box at -0.3 lies behind it.
void BuildBrennaSide(SceneBuilder& b, GameObject* side) {
  SceneNode box = Tappable(b.Object("PostBox", side).At(kPostBoxAt), {1.4f, 1.8f, 1});
  Sprite(box, "post_box_slot");
  SceneNode flap = box.Child("Flap").At({0, 0.5f, -0.55f});
  Sprite(flap, "post_box_flap", 1);
  // The sealed letter and the receipt start inactive; ClickPostBox holds both, the letter through
  // its transform.
  SceneNode letter = box.Child("Letter").At({0, 1.6f, -0.8f}).Inactive();
  Sprite(letter, "post_letter_sealed", 2);
  SceneNode inBox = box.Child("LetterInBox").At({0, 0.5f, -0.3f});
  SceneNode receipt = box.Child("Receipt").At({0, -0.9f, -0.56f}).Inactive();
  Sprite(receipt, "post_receipt", 2);
  receipt.Add<Animator>([](Animator& a) { a.SetController(ReceiptController()); });
  Text(receipt.Child("ReceiptText").At({0, 0, -0.01f}), "Level2_PostOffice_Receipt", 1.2f);
  box.Add<ClickPostBox>([&](ClickPostBox& p) {
    p.reciept = receipt.get();
    p.topHatch = flap.get();
    p.localUIShow.transform = letter->transform();
    // The shown pose is zero position, zero rotation and full scale. The envelope below uses the
    // same one.
    p.localUIShow.showValue = PosRotScl{{0, 0, 0}, {0, 0, 0}, {1, 1, 1}};
    p.localUIShow.soundID = "parchment";
    p.letterInBoxPos = inBox->transform();
  });

  SceneNode envelope = Tappable(b.Object("Envelope", side).At(kEnvelopeAt), {1.2f, 0.8f, 0.2f});
  // The renderer is kept in a variable because ClickEnvelope needs it as well as the transform.
  auto* envSprite = envelope.Add<SpriteRenderer>([](SpriteRenderer& s) {
    s.sprite = NamedSprite("post_envelope");
    s.color = Color(1, 1, 1, 0.9f);
  });
  SceneNode stamp = envelope.Child("Stamp").At({0.3f, 0.15f, -0.01f});
  Sprite(stamp, "post_envelope_stamp", 1);
  envelope.Add<ClickEnvelope>([&](ClickEnvelope& e) {
    e.localUIShow.transform = envelope->transform();
    e.localUIShow.showValue = PosRotScl{{0, 0, 0}, {0, 0, 0}, {1, 1, 1}};
    // The stamp serves twice, as the one sparkle point and as the key transform, so moving it
    // moves both.
    e.localUIShow.sparklePoints = {Ref<Transform>(stamp->transform())};
    e.localUIShow.soundID = "general_collect_collectible";
    e.keyTransform = stamp->transform();
    e.spriteRenderer = envSprite;
  });

  SceneNode small =
      Tappable(b.Object("SmallEnvelope", side).At(kSmallEnvelopeAt), {0.8f, 0.5f, 0.2f});
  Sprite(small, "post_small_envelope");
  // The key is a hidden child of the small envelope, and OpenEnvelope gets the object itself so
  // that it can be switched on.
  SceneNode smallKey = small.Child("SmallKey").At({0, 0.3f, -0.02f}).Inactive();
  Sprite(smallKey, "post_small_key", 1);
  small.Add<OpenEnvelope>([&](OpenEnvelope& o) { o.key = smallKey.get(); });
}

// The full-screen view is built first because the letter on the wall side refers to it as its
// prefab. The text is added to the view before that, so it is part of what the prefab offers.
void BuildIsoldeSide(SceneBuilder& b, GameObject* side) {
  // This inactive holder is what hides the template. The root itself is set active below, so a
  // copy placed under an active parent shows without a further switch.
  SceneNode templates = b.Object("LetterTemplates", side).Inactive();
  LetterView view = BuildLetterView(b, templates.get(), false);
  view.root->SetActive(true);  // the template's holder keeps it hidden
  Text(SceneNode(b, view.root).Child("LetterText").At({0, 0.5f, -0.02f}),
       "Level2_PostOffice_Letter_Isolde", 2);

  SceneNode letter = Tappable(b.Object("Letter", side).At(kLetterAt), {1.2f, 0.8f, 0.2f});
  // Closed and open are two children of the same letter, with only the closed one active at first;
  // UI_LetterTrigger gets both.
  SceneNode closed = letter.Child("LetterClosed");
  Sprite(closed, "post_letter_closed");
  SceneNode open = letter.Child("LetterOpen").Inactive();
  Sprite(open, "post_letter_open");
  auto* item = letter.Add<UIItemDisplay::Complex_UIItem>(
      [&](UIItemDisplay::Complex_UIItem& it) { it.prefab = view.root; });
  letter.Add<UI_LetterTrigger>([&](UI_LetterTrigger& t) {
    t.item = item;
    // Finds the collider that Tappable added above, so the letter must go through Tappable before
    // the trigger is set up.
    t.coll = letter->GetComponent<BoxCollider>();
    t.closed = closed.get();
    t.open = open.get();
  });
}

}  // namespace

// Returns the furnishing with the room and both sisters' objects, so the caller can add to them.
RoomFurnishing BuildPostOffice02Room(SceneBuilder& b, LevelRig& rig) {
  RoomFurnishing f = AddFurnishedRoom<PostOffice02>(b, rig.rooms, "PostOffice02");
  // The cast fits because the room was made as a PostOffice02 in the line above; the type named in
  // both places has to stay the same.
  auto* office = static_cast<PostOffice02*>(f.room);
  office->forAmb = rig.forAmb;
  GameObject* room = office->gameObject();

  // The office's rain and its back-button gate: a camera that never moves.
  SceneNode rain = b.Object("PostOfficeCam", room);
  office->VerticalSwipeCam = rain.Add<VerticalSwipeCam>([](VerticalSwipeCam& v) {
    v.startingAtTop = false;
    v.buttonVisibility = 0.5f;
  });

  PostBoxLockSettings lock;
  lock.name = "PostBoxA";
  lock.localPosition = kLockAt;
  lock.doorIdentifier = DoorIdentifier::PostBoxA;
  // The lock's settings are filled in completely before the builder runs, including the code that
  // the sisters' papers give in halves.
  lock.code = kBoxACode;
  BuildPostBoxLock(b, lock, room);
  PostOfficeBugPieceSettings bug;
  bug.localPosition = kBugAt;
  BuildPostOfficeBugPiece(b, bug, room);

  EnsureKeyIcon(b, rig);
  BuildBrennaSide(b, f.brenna);
  BuildIsoldeSide(b, f.isolde);
  return f;
}

}  // namespace game
