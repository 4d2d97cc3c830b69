#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class Collider;
}

namespace game {

// A lever that points at the finger within limits while held and springs back to its
// rest angle when let go. The press comes from the input service, so its blocking applies.
class RotateLever : public engine::Component {
 public:
  static constexpr float kRestAngle = 56;  // degrees, local z; whatever the limits

  bool isActive = false;
  engine::Ref<engine::Collider> col;  // found when enabled
  float min = 0;                      // degrees, the angle's range while held
  float max = 0;
  float multi = 1;   // spring-back speed: it lasts 1 / multi seconds
  float ang = 0;     // degrees while held
  float curRot = 0;  // degrees, local z at the release

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Not stopped by a new grab: it poses after the frame's follow step until it ends.
  engine::Routine RotateBack();

 private:
  void onTappedCollider(engine::Collider* collider, bool tapStart);
};

}  // namespace game
