#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"
#include "framework/core/warn_once.h"

namespace engine {
class Collider;
}

namespace game {

// A prop that jumps when tapped: on a release over its collider it posts its sound and
// runs its world x and y along the scene's MoveAnimX and MoveAnimY curves (which scale
// the coordinates about the world origin) for 1 / 1.4 seconds. A newer tap restarts the
// jump. It listens from its creation to its destruction, not only while enabled.
class MoveAnim : public engine::Component {
 public:
  static constexpr float kJumpSpeed = 1.4f;  // the jump lasts 1 / speed seconds

  engine::Ref<engine::Collider> coll;  // own, looked up when created
  engine::Vector3 position{};          // world position when created
  int tap = 0;                         // jumps started; the latest one wins
  std::string sound;                   // scene value

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnTappedCollider(engine::Collider* collider, bool tapStart);
  engine::Routine Jump();
  WarnOnce warnedNoCurves_;
};

}  // namespace game
