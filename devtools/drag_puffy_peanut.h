#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

// A grab test: a press picks up a "PuffyPeanut" near the pointer, which is then pulled
// towards the pointer at each physics step while within reach; a release lets go.
class DragPuffyPeanut : public engine::Component {
 public:
  static constexpr float kGrabRadius = 1;
  static constexpr const char* kTag = "PuffyPeanut";

  float magnetForce = 10;  // velocity per unit of distance
  float magnetMax = 5;     // units: farther, no pull
  engine::Ref<engine::Rigidbody2D> grabbedObject;

  // x and y of the first 3D hit of a ray from the main camera through the pointer;
  // (0, 0) without a hit or a camera.
  static engine::Vector2 MousePos();

  void Update() override;
  void FixedUpdate() override;
};

}  // namespace game
