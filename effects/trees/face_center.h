#pragma once

#include "effects/lights/i_lamp_pivot.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {
class Transform;
}

namespace game {

// Turns its object to face the hub's vertical axis, then by localRot; the facing is
// worked out again only when the object has moved. A lantern animator swings it as a
// lamp pivot.
class FaceCenter : public engine::Component, public ILampPivot {
 public:
  engine::Vector3 localRot;                                   // Euler degrees added after facing
  engine::Vector3 savedPos;                                   // world position when last faced
  engine::Quaternion baseRot = engine::Quaternion::identity;  // the facing rotation
  engine::Ref<engine::Transform> trans;                       // its own, taken when created

  void FaceIt(bool forceUpdate);
  // The facing followed by animRot.
  void FaceIt(const engine::Quaternion& animRot) override;

  void Awake() override;
  void OnEnable() override;

 private:
  // Recomputes baseRot when the object moved (or when forced); false when it did not.
  bool Refresh(engine::Transform* t, bool force);
};

}  // namespace game
