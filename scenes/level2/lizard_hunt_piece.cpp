/*
 * Lays out the basement's lizard chase: two sliding vases, a hiding path between them, a track
 * with footprint text and a cage with a trigger. The hiding path ends at the vases' x constants
 * and the track starts just left of the second, so moving a vase by its constant moves those
 * points too. HuntTheLizzard is added last because it takes the paths, vases, cage points and
 * animator built before it, while the trigger is wired to the text counter in the settings.
 */
#include <memory>
#include <string>
#include <vector>

#include "effects/paths/simple_path.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/typeset.h"
#include "engine/ui/rect_transform.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "interface/text/xml_text.h"
#include "interface/text_anim/spline_text.h"
#include "levels/level2/animate_foot_steps.h"
#include "levels/level2/basement_text_manager.h"
#include "levels/level2/hunt_the_lizzard.h"
#include "levels/level2/lizard_anim.h"
#include "levels/level2/lizzard_first_path.h"
#include "levels/level2/vase_slide.h"
#include "puzzles/trigger_activate_sound.h"
#include "scenes/level2/found_texts_piece.h"
#include "scenes/level2/named_sprite.h"

namespace game {

using namespace engine;

namespace {

// Under vase A, dart left under vase B, then out along the footprints and up into the
// cage on its shelf at the left; all of it left of the rope's zone and above the puddle.
constexpr float kVaseAX = 1.2f;
constexpr float kVaseBX = 0.1f;
// The z here is only an offset: the builder adds the joints' depth to it, so the cage lands in the
// same plane as the paths.
constexpr Vector3 kCageAt{-1.7f, -2.0f, 0};

// At the joints' depth: a path places at its own object's z.
SimplePath* PathOf(SceneBuilder& b, GameObject* parent, const std::string& name,
                   const std::vector<Vector3>& at) {
  // Needs at least one point, because the first one gives the node its z. The joints are children
  // at local z 0, so the z of later points is dropped and all points of a path should share one
  // depth.
  SceneNode node = b.Object(name, parent).At({0, 0, at.front().z});
  auto* path = node.Add<SimplePath>();
  for (std::size_t i = 0; i < at.size(); ++i) {
    SceneNode j = b.Object(name + "Joint" + std::to_string(i), node).At({at[i].x, at[i].y, 0});
    path->joints.emplace_back(j->transform());
  }
  return path;
}

// Drops the door from 0.5 to 0 in 0.4 seconds. The curve finds its target by the child name
// "CageDoor", so renaming that child would leave the clip without a door to move.
std::shared_ptr<AnimatorController> CageController() {
  auto clip = std::make_shared<AnimationClip>("cagelockanim");
  clip->SetLength(0.4f);
  clip->SetCurve("CageDoor", "localPosition.y",
                 AnimationCurve({Keyframe(0, 0.5f), Keyframe(0.4f, 0)}));
  auto controller = std::make_shared<AnimatorController>("cagelockanim");
  controller->AddState("cagelockanim", clip);
  return controller;
}

}  // namespace

// The caller must pass a real lizard, since its game object is read for the cage trigger, and
// settings whose counter is already filled in.
HuntTheLizzard* BuildLizardHuntPiece(SceneBuilder& b, GameObject* parent,
                                     const FoundTextsSettings& s, Transform* lizard,
                                     LizardAnim* anim) {
  const float z = s.wallZ - 0.3f;
  const float low = s.floorY + 0.2f;
  SceneNode hunt = b.Object("LizardHunt", parent);
  // Both vases come from this one recipe, and the name also picks the sprite, as in
  // "basement_VaseA". The 0.35 lift is half the collider's height of 0.7, which puts its bottom on
  // the floor.
  auto vase = [&](const char* name, float x) {
    SceneNode v = b.Object(name, parent).At({x, s.floorY + 0.35f, z - 0.1f});
    v.Add<SpriteRenderer>([&](SpriteRenderer& r) {
      r.sprite = NamedSprite(std::string("basement_") + name);
      r.SetSortingOrder(4);
    });
    v.Layer("CastOrder0").Add<BoxCollider>([](BoxCollider& c) { c.size = {0.6f, 0.7f, 0.4f}; });
    v.Add<VaseSlide>([&](VaseSlide& d) {
      // The slide's limits follow from the vase's own start: vase A at 1.2 gets 0 to 1.5, vase B
      // at 0.1 gets -1.1 to 0.4, so each has far more room to the left than to the right.
      d.min = x - 1.2f;
      d.max = x + 0.3f;
    });
    return v;
  };
  SceneNode vaseA = vase("VaseA", kVaseAX);
  SceneNode vaseB = vase("VaseB", kVaseBX);

  // The first path, kept between the two vases' anchors.
  SimplePath* hide =
      PathOf(b, hunt, "HidePath",
             {{kVaseAX, low, z}, {(kVaseAX + kVaseBX) * 0.5f, low - 0.1f, z}, {kVaseBX, low, z}});
  // The anchors repeat the hiding path's end points but hang under the parent, not under the path,
  // so they don't move with it.
  SceneNode anchorA = b.Object("HideFrom", parent).At({kVaseAX, low, z});
  SceneNode anchorB = b.Object("HideTo", parent).At({kVaseBX, low, z});
  hide->gameObject()->AddComponent<LizzardFirstPath>();
  auto* first = hide->gameObject()->GetComponent<LizzardFirstPath>();
  first->pointA = anchorA->transform();
  first->pointB = anchorB->transform();

  // Starts 0.2 left of vase B, at -0.1, and ends at -1.1, short of the cage's centre at -1.7.
  SimplePath* trail = PathOf(b, hunt, "TrackPath",
                             {{kVaseBX - 0.2f, low, z}, {-0.5f, low + 0.15f, z}, {-1.1f, low, z}});
  SceneNode textNode = b.Object("TrackText", trail->gameObject());
  auto* typeset = textNode.Add<Typeset>([](Typeset& t) {
    t.SetFontSize(1.2f);
    t.SetAlignment(TextAlignment::Center);
    t.rectTransform()->SetSizeDelta({1.2f, 0.25f});
  });
  // The same ids are put together for the goal lines of the solved texts, so a changed id must
  // change in both places.
  textNode.Add<XmlText>([&](XmlText& x) {
    x.ID = s.brenna ? "Level2_Basement_Track_Brenna" : "Level2_Basement_Track_Isolde";
  });
  auto* trackText = textNode.Add<SplineText>([&](SplineText& t) {
    t.typeset = typeset;
    t.spline = trail;
    t.textRange = 0.9f;
    t.fadeRange = 0.1f;
  });
  auto* steps = textNode.Add<AnimateFootSteps>([&](AnimateFootSteps& f) { f.text = trackText; });

  SceneNode cage = b.Object("Cage", parent).At(kCageAt + Vector3(0, 0, z));
  cage.Add<SpriteRenderer>([](SpriteRenderer& r) { r.sprite = NamedSprite("basement_cage"); });
  // The door starts at the y of the clip's first key, so it doesn't jump when the clip begins.
  SceneNode door = cage.Child("CageDoor").At({0, 0.5f, -0.05f});
  door.Add<SpriteRenderer>([](SpriteRenderer& r) { r.sprite = NamedSprite("basement_cage_door"); });
  auto* cageAnim = cage.Add<Animator>([](Animator& a) { a.SetController(CageController()); });
  SceneNode entry = cage.Child("CageEntry").At({0.45f, -0.1f, 0});
  SceneNode inside = cage.Child("CageInside").At({0, 0, 0});
  // The barrel's pieces fly past the cage: it feels only the lizard.
  SceneNode zone = cage.Child("TrackZone");
  // Four units deep, so a small difference in z between lizard and cage doesn't keep them from
  // meeting.
  zone.Layer("Ignore Raycast").Add<BoxCollider>([](BoxCollider& c) {
    c.isTrigger = true;
    c.size = {0.3f, 0.3f, 4};
  });
  zone.Add<TriggerActivateSound>([&](TriggerActivateSound& t) {
    t.baseMan = s.counter;
    t.triggerSound = "event_chimes";
    t.feels = lizard->gameObject();
  });

  return hunt.Add<HuntTheLizzard>([&](HuntTheLizzard& h) {
    h.lizzard = lizard;
    h.cageAnimator = cageAnim;
    h.hideSpline = hide;
    h.textSpline = trail;
    h.footSteps = steps;
    h.vaseA = vaseA->transform();
    h.vaseB = vaseB->transform();
    h.cageEntry = entry->transform();
    h.cage = inside->transform();
    h.swipeCam = s.verticalCam;
    h.anim = anim;
  });
}

}  // namespace game
