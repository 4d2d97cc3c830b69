#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector2.h"
#include "levels/level3/i_mech_anim.h"

namespace engine {
class Transform;
}

namespace game {

// The bird's neck: once awake it turns to a random angle now and then, and its throat and
// hinge follow the angle within their ranges.
class MechNeck : public engine::Component, public IMechAnim {
 public:
  engine::Vector2 moveRange{-20, 20};
  engine::Vector2 angleRange{-20, 20};
  engine::Ref<engine::Transform> throat, hinge;
  engine::Vector2 throatRange{-10, 10};
  engine::Vector2 hingeRange{-5, 5};
  float current = 0;
  bool activeAnim = false;

  // The local turn about z, from -180 to 180.
  float Angle() const;

  void OnEnable() override;
  void Update() override;
  void EnableAnim(bool active) override;
  engine::Routine NeckAnim();
};

}  // namespace game
