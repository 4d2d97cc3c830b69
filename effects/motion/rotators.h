#pragma once

#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace game {

// Turns the sky slowly about the world vertical: 0.2 degrees a second.
class Sky : public engine::Component {
 public:
  void Update() override;
};

// Turns a meteor emitter about its local vertical: 10 degrees a second.
class RotateMeteorEmitter : public engine::Component {
 public:
  void Update() override;
};

// Spins about a local axis at a steady speed.
class AxisRot : public engine::Component {
 public:
  engine::Vector3 axis{0, 0, 1};
  float speed = 10;  // degrees per second

  void Update() override;
};

// Sways about a local axis from -range to +range and back over real time, lingering at
// the ends; one sweep takes 1 / speed seconds.
class AxisSway : public engine::Component {
 public:
  engine::Vector3 axis{0, 0, 1};
  float speed = 1;   // sweeps per second
  float range = 10;  // degrees

  void Update() override;
};

// Holds a world rotation of real time x speed about an axis.
class SimpleRot : public engine::Component {
 public:
  float speed = 10;  // degrees per second
  engine::Vector3 upAxis{0, 1, 0};

  void Update() override;
};

}  // namespace game
