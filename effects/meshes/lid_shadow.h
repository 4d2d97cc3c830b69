#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

// Turns and squashes a shadow sprite or mesh with a hinged lid, late in every frame: the
// angle runs from closed to open, and the width narrows to `squash` at half opening.
class LidShadow : public engine::Component {
 public:
  engine::Ref<engine::Transform> clockLid;  // its local y: 181 closed to 359 open
  engine::Vector2 angles{};                 // degrees of local z: x with the lid closed, y open
  float squash = 1;                         // x scale factor at half opening
  float scale = 1;                          // local x scale taken when enabled

  void OnEnable() override;
  void LateUpdate() override;

 private:
  bool missingLogged_ = false;
};

}  // namespace game
