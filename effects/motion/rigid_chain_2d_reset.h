#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

// Keeps a chain of 2D bodies (a hanging rope or chain) in its rest pose whenever its
// object is switched on or off: reset when disabled, and again in the first physics step
// after it is enabled.
class RigidChain2DReset : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Rigidbody2D>> rigidBodys;  // its own and its active children's
  bool freeze = false;                                       // reset in the next physics step
  std::vector<engine::Vector3> localPos;  // each body's local position when created

  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;
  void OnDisable() override;

 private:
  void ResetBodies();
};

}  // namespace game
