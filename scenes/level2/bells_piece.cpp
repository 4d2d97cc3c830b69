/*
 * Builds the bell puzzle as scene objects: a root with the manager that holds the melody, a door,
 * and six tappable bells. Each bell gets a pointer to the manager, and the door collects every
 * bell in its list, so manager and door have to exist before the loop runs. The art and the
 * clapper carry separate animators, which lets the two swing at different widths and speeds from
 * one tap.
 */
#include "scenes/level2/bells_piece.h"

#include <memory>
#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "levels/level2/bell_manager.h"
#include "levels/level2/open_door.h"
#include "scenes/level2/named_sprite.h"

namespace game {

using namespace engine;
using Bell = ClickBell::Bell;

namespace {

// A short swing from rest, back to rest when it ends.
std::shared_ptr<AnimatorController> Swing(const char* state, float degrees, float seconds) {
  auto clip = std::make_shared<AnimationClip>(state);
  // The keys scale with both arguments: for 12 degrees over 0.8 s the angle peaks at 12 at 0.2 s,
  // swings back to -6 at 0.48 s and ends at 0.
  clip->SetCurve("", "localEulerAngles.z",
                 AnimationCurve({Keyframe(0, 0), Keyframe(seconds * 0.25f, degrees),
                                 Keyframe(seconds * 0.6f, -degrees * 0.5f), Keyframe(seconds, 0)}));
  auto controller = std::make_shared<AnimatorController>(state);
  auto rest = std::make_shared<AnimationClip>("Rest");
  // Rest has no curves to take a length from, so it is given one second to loop over.
  rest->SetLength(1);
  controller->AddState("Rest", rest).loop = true;
  controller->AddState(state, clip);
  return controller;
}

}  // namespace

const std::array<Bell, 8>& BellsPiece::Melody() {
  // Eight notes over six bells: Bell1 and Bell3 sound twice, the others once.
  static const std::array<Bell, 8> melody{Bell::Bell3, Bell::Bell1, Bell::Bell4, Bell::Bell1,
                                          Bell::Bell5, Bell::Bell6, Bell::Bell2, Bell::Bell3};
  return melody;
}

BellsPiece BuildBellsPiece(SceneBuilder& b, GameObject* parent, const Vector3& localPosition,
                           const Vector3& doorPosition, VerticalSwipeCam* camera) {
  BellsPiece out;
  SceneNode root = b.Object("Bells", parent).At(localPosition);
  out.root = root.get();
  out.manager = root.Add<BellManager>([](BellManager& m) {
    m.secretMelody.assign(BellsPiece::Melody().begin(), BellsPiece::Melody().end());
  });
  SceneNode door = b.Object("BellDoor", parent).At(doorPosition);
  door.Layer("CastOrder0").Add<BoxCollider>([](BoxCollider& c) { c.size = {1.6f, 2.6f, 0.2f}; });
  door.Add<SpriteRenderer>([](SpriteRenderer& s) { s.sprite = NamedSprite("basement_bell_door"); });
  out.door = door.Add<OpenDoor>([&](OpenDoor& d) {
    // The lookup needs the box collider added above; the order of the Add calls matters.
    d.coll = door->GetComponent<BoxCollider>();
    d.VerticalSwipeCam = camera;
  });
  for (int i = 0; i < 6; ++i) {
    const std::string n = std::to_string(i + 1);
    // Bells stand 0.9 apart, so Bell6 is at x 4.5; tap boxes 0.7 wide leave a gap of 0.2 between
    // neighbours.
    SceneNode bell =
        root.Child("Bell" + n).At({BellsPiece::kSpacing * static_cast<float>(i), 0, 0}).Tag("Bell");
    bell.Layer("CastOrder0").Add<BoxCollider>([](BoxCollider& c) { c.size = {0.7f, 0.8f, 0.4f}; });
    SceneNode art = bell.Child("BellArt");
    art.Add<SpriteRenderer>(
        [&](SpriteRenderer& s) { s.sprite = NamedSprite("basement_bell_" + n); });
    art.Add<Animator>([](Animator& a) { a.SetController(Swing("bellRing", 12, 0.8f)); });
    SceneNode clapper = bell.Child("Clapper").At({0, -0.3f, -0.05f});
    clapper.Add<Animator>([](Animator& a) { a.SetController(Swing("bellStickRing", 25, 0.6f)); });
    out.bells[static_cast<std::size_t>(i)] = bell.Add<ClickBell>([&](ClickBell& c) {
      c.bellMan = out.manager;
      c.anim = art.get();
      c.anim2 = clapper.get();
      // Relies on Bell1 to Bell6 having the values 1 to 6, in step with the object, sprite and
      // sound names.
      c.bell = static_cast<Bell>(i + 1);
      c.sound = "_01basement_bell_" + n;
    });
    out.door->bells.emplace_back(out.bells[static_cast<std::size_t>(i)]);
  }
  return out;
}

}  // namespace game
