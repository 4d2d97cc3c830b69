#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"

namespace engine {
class Transform;
}

namespace game {

// Poses both legs late in every frame with a two-bone solver between hip and foot, the
// knee turned out of the body's plane by a fixed lean, and turns the feet with the
// heading of the feet point seen from the hip.
class Legs : public engine::Component {
 public:
  struct LegTransforms {
    // Unit-length pieces along their local z, scaled along z to their length and
    // placed by their midpoint.
    engine::Ref<engine::Transform> upperLeg;
    engine::Ref<engine::Transform> lowerLeg;
    engine::Ref<engine::Transform> hipPoint;
    engine::Ref<engine::Transform> footPoint;
    bool left = false;
    static constexpr float legLean = 35;  // degrees
    bool debug = false;

    float LegLean() const { return left ? legLean : -legLean; }
    engine::Vector2 lengths() const { return lengths_; }
    // Reads the bone lengths from their local z scales.
    void Setup();
    // Poses the leg against the hip's axes.
    void PoseLeg(const engine::Transform* hip);

   private:
    engine::Vector2 lengths_;
  };

  LegTransforms left;
  LegTransforms right;
  engine::Ref<engine::Transform> hip;
  engine::Ref<engine::Transform> feet;
  engine::Ref<engine::Transform> leftFootAim;
  engine::Ref<engine::Transform> rightFootAim;

  // The angle at the hip of the triangle with sides r1, r2 and distance, in degrees;
  // 0 when the foot is out of reach, too close or on the hip.
  static float GetAngleFromCircleIntersection(float r1, float r2, float distance);

  float angle() const { return angle_; }

  void OnEnable() override;
  void LateUpdate() override;

 private:
  float angle_ = 0;  // the smoothed heading of the feet, degrees
};

}  // namespace game
