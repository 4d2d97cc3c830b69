#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class SwipeLakeGrav;

// A wheel rolled by vertical strokes (150 degrees per screen height, upward strokes
// toward negative angles) that settles on one of 29 steps when let go; the room's swipe
// camera is off while it is held. It reads the pointer itself.
class RotWheel : public engine::Component {
 public:
  static constexpr int kSteps = 29;
  static constexpr float kSnapSpeed = 5;
  static constexpr float kDegreesPerScreenHeight = -150;

  bool isActive = false;                   // held
  engine::Ref<SwipeLakeGrav> swipeHolder;  // taken from swipeH before the first frame
  engine::Ref<engine::GameObject> swipeH;  // scene value: carries the room's SwipeLakeGrav
  float angle = 0;                         // degrees, local z; never wrapped
  engine::Vector3 oldFingerPos{};          // pixels, the previous held frame
  engine::Ref<engine::Collider> collider;  // own, cached before the first frame

  // The wheel can no longer be grabbed; an easing under way still ends.
  void DisableCol();
  bool IveBeenTapped() const;

  void Start() override;
  void Update() override;
};

}  // namespace game
