#include "scenes/level1/house01_room.h"

#include <memory>

#include "effects/paths/spline.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/camera/camera.h"
#include "engine/physics/box_collider.h"
#include "engine/text/typeset.h"
#include "engine/ui/rect_transform.h"
#include "framework/sound/play_forest_ambience.h"
#include "interface/text/xml_text.h"
#include "interface/text_anim/animate_title_text.h"
#include "levels/level1/bulb_collider.h"
#include "levels/level1/cage_creak.h"
#include "levels/level1/house01.h"
#include "levels/level1/moth.h"
#include "levels/level1/sm_text_manager.h"
#include "levels/level1/steam_machine.h"
#include "levels/level1/steam_moth_text.h"
#include "levels/level1/touch_fire.h"
#include "scenes/level1/dial_crank_piece.h"
#include "scenes/level1/jack_box_piece.h"
#include "scenes/level1/lamp_piece.h"
#include "scenes/level1/steam_machine_piece.h"
#include "scenes/support/level_rig.h"

namespace game {

using namespace engine;

namespace {

// Inside the house the camera stands 5 units before the plane z = 0 (the house's close-up
// in the hub's zooms), where the 2D lamp lies: the view is x -5.1..5.1, y -2.9..2.9. The
// first sister's steam machine takes the left half, the lamp, its moth and the text the
// right half.
constexpr Vector3 kLampCeiling{3.7f, 2.85f, 0};
constexpr Vector3 kTextAt{2.6f, -1.55f, 0};
constexpr Vector3 kTitleAt{2.6f, -0.7f, 0};  // just over the text
constexpr Vector3 kBrennaFire{1.3f, 0.4f, 0.2f};
constexpr Vector3 kIsoldeFire{-2.8f, -1.2f, 0.2f};
constexpr Vector3 kCageAt{2.5f, 0.6f, 0.2f};

std::shared_ptr<AnimatorController> FireController() {
  auto controller = std::make_shared<AnimatorController>("Fire");
  auto clip = std::make_shared<AnimationClip>("Burn");
  clip->SetLength(1);
  controller->AddState("Burn", clip).loop = true;
  controller->AddTrigger("isPressed");
  return controller;
}

// A fireplace with its three flame animators, the puff that follows the pointer and the
// fire that keeps the copies.
void BuildFireplace(SceneBuilder& b, GameObject* parent, Vector3 at) {
  SceneNode place = b.Object("Fireplace", parent).At(at).Layer("Default");
  place.Add<BoxCollider>([](BoxCollider& c) { c.size = Vector3(1.6f, 1.2f, 0.2f); });
  SceneNode fire = place.Child("Fire");
  std::shared_ptr<AnimatorController> controller = FireController();
  Animator* flames[3] = {};
  for (int i = 0; i < 3; ++i) {
    SceneNode flame = fire.Child("Flame" + std::to_string(i)).At({-0.4f + 0.4f * i, -0.2f, 0});
    flames[i] = flame.Add<Animator>([&](Animator& a) { a.SetController(controller); });
  }
  SceneNode puff = place.Child("Puff");
  place.Add<TouchFire>([&](TouchFire& t) {
    t.puff = puff.get();
    t.fire = fire.get();
    t.anim = flames[0];
    t.anim2 = flames[1];
    t.anim3 = flames[2];
  });
}

// The title over the house text; it starts to bob once both finds are made.
GameObject* BuildFoundTitle(SceneBuilder& b, GameObject* parent) {
  SceneNode node = b.Object("SteamMothTitle", parent).At(kTitleAt);
  Typeset* typeset = node.Add<Typeset>([](Typeset& t) {
    t.SetFontSize(3.0f);
    t.SetAlignment(TextAlignment::Center);
    t.rectTransform()->SetSizeDelta(Vector2(4.6f, 0.6f));
  });
  node.Add<XmlText>([](XmlText& x) { x.ID = "Level1_House_SteamMoth_Title"; });
  node.Add<AnimateTitleText>([&](AnimateTitleText& a) {
    a.typeset = engine::Ref<Typeset>(typeset);
    a.moving = 0.05f;
    a.SetEnabled(false);
  });
  return node;
}

// The house text: its moth words lie along the floor, next to the early part of the
// moth's path, so each is fully shown once the moth sits on the bulb.
SteamMothText* BuildHouseText(SceneBuilder& b, GameObject* parent, const LampPiece& lamp,
                              SteamMachine* machine) {
  SceneNode node = b.Object("SteamMothText", parent).At(kTextAt);
  node.Add<Typeset>([](Typeset& t) {
    t.SetFontSize(2.5f);
    t.SetAlignment(TextAlignment::Center);
    t.SetEnableWordWrapping(true);
    t.rectTransform()->SetSizeDelta(Vector2(4.6f, 1.2f));
  });
  node.Add<XmlText>([](XmlText& x) { x.ID = "Level1_House_SteamMoth"; });
  return node.Add<SteamMothText>([&](SteamMothText& s) {
    s.moth = lamp.moth;
    s.mothSpline = lamp.mothPath;
    s.mothSpawnPoints = 40;
    s.steamMachine = engine::Ref<SteamMachine>(machine);
  });
}

}  // namespace

RoomFurnishing BuildHouse01Room(SceneBuilder& b, LevelRig& rig) {
  RoomFurnishing f = AddFurnishedRoom<House01>(b, rig.rooms, "House01");
  auto* house = static_cast<House01*>(f.room);
  house->forAmb = rig.forAmb;

  SceneNode finds = b.Object("SteamMothFinds", f.brenna);
  SMTextManager* textMan = finds.Add<SMTextManager>();
  SteamMachinePiece machine = BuildSteamMachinePiece(b, f.brenna, textMan);
  house->sMach = engine::Ref<SteamMachine>(machine.machine);
  LampPiece lamp = BuildLampPiece(b, f.brenna, kLampCeiling, textMan);
  lamp.bulb->cam = rig.mainCamera();
  BuildHouseText(b, f.brenna, lamp, machine.machine);
  textMan->fText = BuildFoundTitle(b, f.brenna);
  BuildFireplace(b, f.brenna, kBrennaFire);

  SceneNode cage = b.Object("Cage", f.isolde).At(kCageAt).Layer("Default");
  cage.Add<BoxCollider>([](BoxCollider& c) { c.size = Vector3(1.0f, 1.4f, 1.0f); });
  house->cCreak = cage.Add<CageCreak>();
  BuildFireplace(b, f.isolde, kIsoldeFire);

  BuildJackBoxPiece(b, f);
  BuildDialCrankPiece(b, f);
  return f;
}

}  // namespace game
