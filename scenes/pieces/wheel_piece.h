#pragma once

#include <string>
#include <utility>

#include "engine/math/vector3.h"
#include "engine/physics/box_collider.h"
#include "scenes/support/scene_builder.h"

namespace engine {
class GameObject;
}

namespace game {

class RotWheel;
class RotateClockCogwheel;
class SoundWheel;

// The turning parts of the puzzles' close-ups, for the levels and the tests. Each part
// faces a camera that looks along world z, its collider on "Default" (a cast layer of the
// input service and a default ray-cast layer of the controls that test their own taps).

// "name" under parent (a root when null) at localPosition: a flat square collider
// `radius` from the centre, carrying the control T, given its scene values by setter.
template <typename T, typename Setter>
T* BuildWheel(SceneBuilder& b, std::string name, engine::GameObject* parent,
              const engine::Vector3& localPosition, float radius, Setter&& setter) {
  SceneNode node = b.Object(std::move(name), parent).At(localPosition).Layer("Default");
  node.Add<engine::BoxCollider>([radius](engine::BoxCollider& c) {
    c.size = {2 * radius, 2 * radius, 0.2f};
  });
  return node.Add<T>(std::forward<Setter>(setter));
}
template <typename T>
T* BuildWheel(SceneBuilder& b, std::string name, engine::GameObject* parent,
              const engine::Vector3& localPosition, float radius = 1) {
  return BuildWheel<T>(b, std::move(name), parent, localPosition, radius, [](T&) {});
}

// The clock machine's meshing pair: "name" with the gears "Left" (it speaks: the drag
// sounds and speed) and "Right" (it clicks through its SoundWheel each time it enters
// another snap step, posting clickSound for either sister; empty: silent), `spacing` apart along x,
// each the other's partner.
struct CogwheelPair {
  engine::GameObject* root = nullptr;
  RotateClockCogwheel* left = nullptr;
  RotateClockCogwheel* right = nullptr;
  SoundWheel* clicks = nullptr;  // on Right
};
CogwheelPair BuildCogwheelPair(SceneBuilder& b, engine::GameObject* parent,
                               const engine::Vector3& localPosition, std::string clickSound = {},
                               float spacing = 2.5f, std::string name = "Cogwheels");

// A wheel rolled by vertical strokes that switches the room's swipe camera off while it
// is held: the object at swipeCameraPath (from the scene's roots) must carry a
// SwipeLakeGrav; the link is bound when the builder finishes.
RotWheel* BuildRotWheel(SceneBuilder& b, std::string name, engine::GameObject* parent,
                        const engine::Vector3& localPosition, std::string swipeCameraPath);

}  // namespace game
