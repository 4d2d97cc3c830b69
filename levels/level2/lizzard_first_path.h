#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class Spline;

// Keeps the lizard's first path spanning two anchors wherever they stand: its first joint
// is moved, turned and stretched so the path's rest shape runs from one to the other.
class LizzardFirstPath : public engine::Component {
 public:
  engine::Ref<engine::Transform> pointA;
  engine::Ref<engine::Transform> pointB;
  engine::Ref<Spline> spline;
  engine::Quaternion defaultRot{};
  engine::Vector3 defaultScale{};
  engine::Vector3 pointDir{};

  void OnEnable() override;
  void Update() override;
};

}  // namespace game
