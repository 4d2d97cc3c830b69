#pragma once

#include "effects/paths/placement.h"
#include "engine/core/component.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

// Wraps 2D offsets onto the sphere of this object (radius half its local x scale): an
// offset of one circumference turns a full circle, x about the vertical axis and y about
// the horizontal one, starting from the sphere's front point (towards -z).
class MapToSphere : public engine::Component {
 public:
  // Relative to the front point, in unrotated axes; (0, 0) gives the origin and no turn,
  // and the rotation turns -z onto the outward direction. Only the sphere's size enters.
  Placement MapThis(engine::Vector2 pos2D) const;
  // Puts mapThis on the sphere's surface in world space, its +z outward.
  void MapThis(engine::Transform* mapThis, engine::Vector2 pos2D) const;

  // The point from the centre; a sphere of no size gives the centre.
  static engine::Vector3 GetPointOnSphere(engine::Vector2 pos2D, float radius);

 private:
  float Radius() const;
};

}  // namespace game
