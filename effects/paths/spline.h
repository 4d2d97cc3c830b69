#pragma once

#include <vector>

#include "effects/paths/bezier_curve.h"
#include "effects/paths/placement.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

// Base of every path: a smooth curve in the screen plane through the x and y of its joint
// transforms, read as a Placement by the fraction 0 (first joint) to 1 (last joint).
//
// Each frame (in Update) the path rebuilds itself when its last joint moved and raises
// hasToUpdate for that frame; moving another joint alone changes nothing until the last
// one moves or a caller runs UpdateSpline. Readers that follow the path run late in the
// frame. A subclass that overrides Update must call Spline::Update.
class Spline : public engine::Component {
 public:
  static constexpr float kMaxFraction = 0.99998f;  // leaves room for the look-ahead

  Spline();
  Spline(const Spline& other);
  Spline& operator=(const Spline&) = delete;

  // First to last; 2 or more. Missing joints are left out with an error.
  std::vector<engine::Ref<engine::Transform>> joints;
  std::vector<engine::Vector2> points;  // the joints' x and y at the last rebuild
  BezierCurve curve;
  float length = 0;          // world units, straight 3D distances between the joints, not the curve
  bool hasToUpdate = false;  // the curve was rebuilt this frame because the last joint moved
  engine::Vector3 checkPoint{};  // the last joint's world position as last seen

  // World pose at `lerp` (clamped to [0, 0.99998]) of the curve's length, at this
  // object's world z, turned so that +x runs along the path. A path of no length gives
  // its first point and no rotation.
  Placement GetPlacement(float lerp) const;
  // Rebuilds the curve from the joints' current positions at once.
  void UpdateSpline();
  // Recomputes `length` from the joints' current positions; a rebuild does not.
  void CalculateLength();

  // Runs each time the component is enabled, after the curve was built and measured.
  virtual void Enable() = 0;

  void OnEnable() override;
  void Update() override;

 private:
  // The per-frame check of the last joint.
  void Step();
  // The last live joint, or null.
  engine::Transform* LastJoint() const;
  bool missingLogged_ = false;
};

}  // namespace game
