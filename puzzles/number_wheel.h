#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
}

namespace game {

// A digit wheel of ten positions rolled by vertical strokes (150 degrees per screen
// height, upward strokes toward positive angles) that settles on the nearest digit when
// let go. It reads the pointer itself.
class NumberWheel : public engine::Component {
 public:
  static constexpr int kSteps = 10;
  static constexpr float kSnapSpeed = 5;
  static constexpr float kDegreesPerScreenHeight = 150;

  bool isActive = false;                   // held
  float angle = 0;                         // degrees, local z; never wrapped
  engine::Vector3 oldFingerPos{};          // pixels, the previous held frame
  engine::Ref<engine::Collider> collider;  // own, cached before the first frame

  // The wheel can no longer be grabbed; an easing under way still ends.
  void DisableCol();
  bool IveBeenTapped() const;

  void Start() override;
  void Update() override;

 protected:
  // Every held frame after the roll, and in the let-go step before the snap starts.
  virtual void Held() {}
  virtual void LetGo() {}
};

}  // namespace game
