#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Camera;
class Collider2D;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace game {

class LightBulbSwitch;

// The hanging bulb's physics: a tap on it, or a moth landing, gives its 2D body a sideways
// push (the joint it hangs on swings it back) and flickers the light.
class BulbCollider : public engine::Component {
 public:
  engine::Ref<engine::Camera> cam;  // for the developer drag (key A)
  engine::Ref<engine::Transform> bulb;
  engine::Ref<engine::Collider2D> coll;
  engine::Ref<engine::Rigidbody2D> rigidbody2d;
  float tapImpact = 1;      // impulse of a tap
  float mothImpact = 0.2f;  // impulse of a moth's landing
  engine::Ref<LightBulbSwitch> bulbSwitch;

  // A moth landed at pos: a spot relative to the bulb, in the bulb's rotation frame.
  void MothImpact(engine::Vector3 pos);

  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  void OnTapped2D(engine::Collider2D** colliders, int hits, bool tapStart);
  // Only the horizontal part of the push from `from` toward the bulb, applied at `from`.
  void Push(const engine::Vector3& from, float impact);
};

}  // namespace game
