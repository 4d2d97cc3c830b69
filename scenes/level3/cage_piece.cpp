/*
 * Builds a lock of three lettered drums, each with a trigger window in front of it. CageName gives
 * a drum's letters and the index of the right one; that index yields both the tag its window looks
 * for and the angle at which the drum counts as solved, so the two agree. The manager on the root
 * holds the bird and the camera, and each window refers back to that root. A window is made before
 * its drum's RotateNameWheel, which points to it.
 */
#include "scenes/level3/cage_piece.h"

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "engine/text/typeset.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "levels/level3/mech_anim_enable.h"
#include "levels/level3/rotate_name_wheel.h"
#include "levels/level3/trigger_letter.h"
#include "levels/level3/wheel_letter.h"
#include "levels/level3/wheel_name_manager.h"

namespace game {

using namespace engine;

namespace {

constexpr float kWheelGap = 1.2f;
// Serves both as the letters' distance from the axis and as the window's distance in front of it;
// the two must match for a letter to pass through the window.
constexpr float kRadius = 0.5f;

std::shared_ptr<Sprite> Named(const std::string& name) {
  auto texture = std::make_shared<Texture2D>(32, 32, name);
  auto sprite = Sprite::Create(texture, Rect(0, 0, 32, 32), Vector2(0.5f, 0.5f), 64);
  sprite->name = name;
  return sprite;
}

}  // namespace

CagePiece BuildCagePiece(SceneBuilder& b, GameObject* parent, const Vector3& localPosition,
                         MechAnimEnable* bird, VerticalSwipeCam* cam) {
  CagePiece out;
  SceneNode root = b.Object("Cage", parent).At(localPosition);
  root.Add<SpriteRenderer>([](SpriteRenderer& s) {
    s.sprite = Named("CageLock");
    s.SetSortingOrder(1);
  });
  out.manager = root.Add<WheelNameManager>([&](WheelNameManager& m) {
    m.mechRaven = bird;
    m.cam = cam;
  });
  // Six letters stand 60 degrees apart.
  const float step = 360.0f / CageName::kLetters;
  for (int w = 0; w < 3; ++w) {
    const std::string n = std::to_string(w + 1);
    // Centres the row on the root: the drums stand at x -1.2, 0 and 1.2.
    const Vector3 at{(static_cast<float>(w) - 1) * kWheelGap, 0, 0};
    // The mount turns the drum's axis to run left to right, so a turn about its own z
    // rolls its letters past the viewer.
    SceneNode mount = root.Child("WheelMount" + n).At(at).Rotated({0, 90, 0});
    SceneNode wheel = mount.Child("NameWheel" + n);
    // The size is in the mount's turned frame: z, 0.9, is the drum's width across the view and
    // stays under the gap of 1.2, so neighbouring boxes do not overlap.
    wheel.Add<BoxCollider>([](BoxCollider& c) { c.size = {1.7f, 1.3f, 0.9f}; });
    const std::string letters = CageName::kWheels[static_cast<std::size_t>(w)];
    for (int k = 0; k < CageName::kLetters; ++k) {
      // Letter 0 lies on the drum's local x axis, which the mount turns towards the viewer, and
      // the rest follow round. Letter 1, at 60 degrees, gets the position (0.25, 0.43, 0).
      const float theta = static_cast<float>(k) * step * Mathf::Deg2Rad;
      const Vector3 radial{Mathf::Cos(theta), Mathf::Sin(theta), 0};
      const Vector3 tangent{-Mathf::Sin(theta), Mathf::Cos(theta), 0};
      const std::string letter(1, letters[static_cast<std::size_t>(k)]);
      // The wheel's number is part of the tag because letters recur: A, E and O stand on both the
      // first and the third wheel.
      SceneNode l = wheel.Child("Letter" + letter).Tag("Wheel" + n + "_" + letter);
      l->transform()->SetLocalPosition(radial * kRadius);
      // Forward points in at the axis and up follows the rim, so a letter reads upright from
      // outside when it reaches the front.
      l->transform()->SetLocalRotation(Quaternion::LookRotation(radial * -1.0f, tangent));
      l.Add<Typeset>([&](Typeset& t) {
        t.SetText(letter);
        t.SetFontSize(0.5f);
        t.SetAlignment(TextAlignment::Center);
      });
      l.Add<BoxCollider>([](BoxCollider& c) { c.size = {0.2f, 0.2f, 0.05f}; });
      l.Add<WheelLetter>();
    }
    // The window stands in front of the drum, where the facing letter passes.
    SceneNode window = root.Child("Window" + n).At(at + Vector3(0, 0, -kRadius));
    // With a letter at the front, its neighbours' centres are 0.43 above and below, well outside
    // this box's half height of 0.15.
    window.Add<BoxCollider>([](BoxCollider& c) {
      c.size = {0.3f, 0.3f, 0.3f};
      c.isTrigger = true;
    });
    const int right = CageName::kRight[static_cast<std::size_t>(w)];
    window.Add<TriggerLetter>([&](TriggerLetter& t) {
      t.nameManObj = root.get();
      // Must be spelled exactly like the letter's tag above; the first wheel's right index 2 gives
      // "Wheel1_I".
      t.tagName = "Wheel" + n + "_" + std::string(1, letters[static_cast<std::size_t>(right)]);
    });
    out.windows[static_cast<std::size_t>(w)] = window.get();
    out.wheels[static_cast<std::size_t>(w)] = wheel.Add<RotateNameWheel>([&](RotateNameWheel& r) {
      r.trigger = window.get();
      r.divider = CageName::kLetters;
      // The right letter faces the window: letter k stands at k steps round the drum.
      r.solvedAngle = -static_cast<float>(right) * step;
    });
  }
  return out;
}

}  // namespace game
