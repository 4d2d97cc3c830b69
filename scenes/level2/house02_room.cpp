#include "scenes/level2/house02_room.h"

#include <array>
#include <memory>
#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/text/typeset.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/sound/play_forest_ambience.h"
#include "interface/text/xml_text.h"
#include "levels/level2/barrel_crash.h"
#include "levels/level2/barrel_manager.h"
#include "levels/level2/click_barrel.h"
#include "levels/level2/flat_treasure.h"
#include "levels/level2/house02.h"
#include "levels/level2/house_rope.h"
#include "levels/level2/hunt_the_lizzard.h"
#include "levels/level2/lizard_anim.h"
#include "levels/level2/lizard_anim_fall.h"
#include "levels/level2/puddle_text.h"
#include "levels/level2/raven_summoner.h"
#include "levels/level2/treasure_fall.h"
#include "scenes/level2/barrel_piece.h"
#include "scenes/level2/basement_raven_cue.h"
#include "scenes/level2/bells_piece.h"
#include "scenes/level2/found_texts_piece.h"
#include "scenes/level2/named_sprite.h"
#include "scenes/pieces/raven_template.h"
#include "scenes/support/level_rig.h"

namespace game {

using namespace engine;

namespace {

// The hub's close-up leaves the camera at z 14 looking along +z; the basement's wall is
// 6 units on. The rope hangs from the ceiling at y 2.9; the floor is at y -2.8.
constexpr float kWall = 20;
constexpr float kCeiling = 2.9f;
constexpr float kFloor = -2.8f;
constexpr Vector3 kBarrelAt{-2.2f, kCeiling - BarrelCrash::kBarrelBHeight, kWall};
constexpr Vector3 kBellsAt{0.3f, 2.1f, kWall};
constexpr Vector3 kDoorAt{3.6f, -0.9f, kWall + 0.5f};
constexpr Vector3 kRavenAt{-1.4f, kFloor + 0.4f, kWall - 0.5f};
constexpr float kSwipeRange = 5;  // local units the camera rises once the door is open

// In from the upper right, down to the lizard, and away to the upper left.
std::shared_ptr<AnimatorController> FlightController() {
  auto clip = std::make_shared<AnimationClip>("RavenFlight");
  const float L = RavenSummoner::animLength;
  clip->SetLength(L);
  clip->SetCurve("RavenAnchor", "localPosition.x",
                 AnimationCurve({Keyframe(0, 8), Keyframe(0.35f * L, 0), Keyframe(0.65f * L, 0),
                                 Keyframe(L, -8)}));
  clip->SetCurve("RavenAnchor", "localPosition.y",
                 AnimationCurve({Keyframe(0, 5), Keyframe(0.35f * L, 0), Keyframe(0.65f * L, 0),
                                 Keyframe(L, 6)}));
  auto controller = std::make_shared<AnimatorController>("RavenFlight");
  controller->AddState("RavenFlight", clip);
  return controller;
}

void BuildRavenFor(SceneBuilder& b, GameObject* furnishing, const BarrelPiece& barrel) {
  SceneNode node = b.Object("RavenSummoner", furnishing).At(kRavenAt);
  SceneNode anchor = node.Child("RavenAnchor");
  anchor.Child("RavenPlaceholder").Add<SpriteRenderer>([](SpriteRenderer& s) {
    s.sprite = NamedSprite("basement_raven_placeholder");
  });
  SceneNode pick = anchor.Child("PickPoint").At({0.7f, -0.5f, 0});
  Animator* flight = node.Add<Animator>([](Animator& a) { a.SetController(FlightController()); });
  auto* summoner = node.Add<RavenSummoner>([&](RavenSummoner& s) {
    s.ravenTemplate = Resources::LoadTemplate(kRavenTemplate);
    s.anchorSphere = anchor->transform();
    s.animator = flight;
    s.flightCurve = AnimationCurve({Keyframe(0, 1), Keyframe(0.3f, 1), Keyframe(0.38f, 0),
                                    Keyframe(0.62f, 0), Keyframe(0.7f, 1), Keyframe(1, 1)});
    s.landCurve =
        AnimationCurve({Keyframe(0, 0), Keyframe(0.35f, 1), Keyframe(0.65f, 1), Keyframe(0.7f, 0)});
    s.pickCurve = AnimationCurve({Keyframe(0.45f, 0), Keyframe(0.55f, 1), Keyframe(0.62f, 0)});
    s.beakCurve = AnimationCurve({Keyframe(0.45f, 0), Keyframe(0.53f, 1), Keyframe(0.57f, 0)});
    s.sounds = {{"raven_landing", 1.4f}, {"raven_crowing", 2.2f}, {"raven_taking_off", 3.1f}};
    s.pickPoint = pick->transform();
    s.treasure = barrel.root->GetComponent<FlatTreasure>();
    s.fallAnim = barrel.lizard->GetComponent<LizardAnimFall>();
  });
  node.Add<BasementRavenCue>([&](BasementRavenCue& c) {
    c.treasureFall = barrel.fall;
    c.summoner = summoner;
    c.lizard = barrel.lizard->transform();
  });
}

}  // namespace

RoomFurnishing BuildHouse02Room(SceneBuilder& b, LevelRig& rig) {
  RegisterRavenTemplate();
  RoomFurnishing f = AddFurnishedRoom<House02>(b, rig.rooms, "House02");
  auto* house = static_cast<House02*>(f.room);
  house->forAmb = rig.forAmb;
  GameObject* room = house->gameObject();

  // The basement's swipe camera rides on the main camera; the room switches it on only
  // while the basement is shown.
  SceneNode cam(b, rig.mainCamera()->gameObject());
  house->VerticalSwipeCam = cam.Add<VerticalSwipeCam>([](VerticalSwipeCam& v) {
    v.startingAtTop = false;
    v.min = 0;
    v.max = kSwipeRange;
    v.buttonVisibility = 0.5f;
    v.SetEnabled(false);
  });

  BuildBellsPiece(b, room, kBellsAt, kDoorAt, house->VerticalSwipeCam.get());

  // The live lizard of the hunt, resting by the wall.
  SceneNode lizard = b.Object("Lizard", room).At({1.2f, kFloor + 0.2f, kWall - 0.3f});
  auto* lizardSprite = lizard.Add<SpriteRenderer>(
      [](SpriteRenderer& s) { s.sprite = NamedSprite("basement_lizard_run_0"); });
  lizard.Add<LizardAnim>([&](LizardAnim& a) {
    for (int i = 0; i < 8; ++i)
      a.sprites.push_back(NamedSprite("basement_lizard_run_" + std::to_string(i)));
    a.trappedSprite = NamedSprite("basement_lizard_trapped");
    a.sR = lizardSprite;
  });
  // What the cage's zone feels when the lizard is in.
  lizard.Add<Rigidbody>([](Rigidbody& r) {
    r.isKinematic = true;
    r.useGravity = false;
  });
  lizard.Layer("Ignore Raycast").Add<BoxCollider>([](BoxCollider& c) {
    c.size = {0.3f, 0.3f, 0.3f};
  });

  // Up the stairs, past the door: the older barrel, whose looks change as it is knocked.
  SceneNode old = b.Object("OldBarrels", room).At({-3.5f, kSwipeRange + 0.5f, kWall});
  SceneNode oldTap = old.Child("OldBarrel");
  oldTap.Layer("CastOrder0").Add<BoxCollider>([](BoxCollider& c) { c.size = {1.4f, 1.8f, 1.2f}; });
  std::array<GameObject*, 5> looks{};
  for (int i = 0; i < 5; ++i) {
    SceneNode look = old.Child("OldBarrelLook" + std::to_string(i + 1));
    look.Add<SpriteRenderer>([&](SpriteRenderer& r) {
      r.sprite = NamedSprite("basement_old_barrel_" + std::to_string(i + 1));
    });
    if (i > 0) look.Inactive();
    looks[static_cast<std::size_t>(i)] = look.get();
  }
  auto* oldManager = old.Add<BarrelManager>([&](BarrelManager& m) {
    m.barrel = oldTap.get();
    m.barrel1 = looks[0];
    m.barrel2 = looks[1];
    m.barrel3 = looks[2];
    m.barrel4 = looks[3];
    m.barrel5 = looks[4];
  });
  oldTap.Add<ClickBarrel>([&](ClickBarrel& c) { c.barMan = oldManager; });

  // Brenna reads the melody's first four notes on the wall; Isolde finds the last four
  // in the barrel's paper.
  SceneNode note = b.Object("MelodyNote", f.brenna).At({-4.8f, 2.2f, kWall});
  note.Add<Typeset>([](Typeset& t) {
    t.SetFontSize(2.5f);
    t.SetAlignment(TextAlignment::Center);
  });
  note.Add<XmlText>([](XmlText& x) { x.ID = "Level2_Basement_Melody_Brenna"; });

  for (bool brenna : {true, false}) {
    BarrelPieceSettings barrel;
    barrel.localPosition = kBarrelAt;
    barrel.floorY = kFloor - kBarrelAt.y;
    barrel.paperTextId = brenna ? "Level2_Basement_Paper_Brenna" : "Level2_Basement_Melody_Isolde";
    barrel.verticalCam = house->VerticalSwipeCam.get();
    // The booth's route, torn in two: the first eight presses in Brenna's barrel, the
    // last seven in Isolde's.
    barrel.ticketSprite = brenna ? "ticket_route_up_up_right_right_down_right_right_up"
                                 : "ticket_route_up_up_left_left_up_right_right";
    BarrelPiece piece = BuildBarrelPiece(b, f.Of(brenna), barrel);
    BuildRavenFor(b, f.Of(brenna), piece);

    // Each sister finds her own three texts; they fly into her solved text.
    FoundTextsSettings found;
    found.brenna = brenna;
    found.verticalCam = house->VerticalSwipeCam.get();
    found.floorY = kFloor;
    found.wallZ = kWall;
    found.counter = BuildTextCounter(b, f.Of(brenna), found);
    HouseRope* rope = BuildHouseRopePiece(b, f.Of(brenna), found);
    PuddleText* wine = BuildWinePiece(b, f.Of(brenna), found);
    HuntTheLizzard* hunt = BuildLizardHuntPiece(b, f.Of(brenna), found, lizard->transform(),
                                                lizard->GetComponent<LizardAnim>());
    BuildSolvedTextsPiece(b, f.Of(brenna), found, rope, wine, hunt);
  }
  return f;
}

}  // namespace game
