#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class Spline;

// Pins its object, late in every frame, to a fixed fraction of a path, turned a quarter
// past the path's direction in the screen plane.
class AttachToSpline : public engine::Component {
 public:
  engine::Ref<Spline> spline;
  float offset = 0;  // fraction along the path, 0 to 1

  // The pose both pinning components give: the path's point, and a turn about z alone
  // by the path's z angle + 90 degrees.
  static void Place(engine::Transform* target, const Spline& path, float fraction);

  void LateUpdate() override;

 private:
  bool missingLogged_ = false;
};

}  // namespace game
