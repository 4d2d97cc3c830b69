#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"

namespace engine {
class Transform;
}

namespace game {

// A lid swung about its vertical axis by horizontal strokes, its aim settling on quarter
// turns when let go while the lid follows the aim; RotateBack shuts it for good. It reads
// the pointer itself.
class RotateLidThereandBack : public engine::Component {
 public:
  static constexpr int kSteps = 4;
  static constexpr float kSnapSpeed = 2;
  static constexpr float kShutSeconds = 5;
  // The range the lid is held to before it follows its aim, local y degrees.
  static constexpr float kMinAngle = 181;
  static constexpr float kMaxAngle = 361;

  engine::Ref<engine::Transform> target;  // scene value: the rotation it shuts to
  float angleMulti = -150;                // degrees of aim per screen width of stroke
  float speed =
      0;  // scene value: fraction of the way to the aim per second; x10 degrees a second shutting
  float angle = 0;        // degrees, local y
  float aimAngle = 0;     // degrees; the stroke and the snap move it
  bool isActive = false;  // held
  bool isClosed = false;  // shutting (the seconds of RotateBack)
  bool isShut = false;    // set by shutting, never cleared: the lid no longer follows its aim
  engine::Vector3 oldFingerPos{};  // pixels, the previous held frame

  // Turns the lid to `target` over the next seconds, its collider off; it stays there.
  void RotateBack();
  bool IveBeenTapped() const;

  void Start() override;
  void Update() override;

 private:
  engine::Routine Shutting();
};

}  // namespace game
