#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Rigidbody;
}

namespace game {

// A leaf on a rigid body that a tap (a release within 15 pixels of the press) sets
// spinning with a sound. Reads the pointer itself: nothing blocks it.
class leafmovement : public engine::Component {
 public:
  float forceAmount = 100;  // spin of a tap, as an acceleration about the leaf's forward axis
  std::string sound;        // posted on the leaf at a tap
  bool isActive = false;
  engine::Vector3 mouseDownPosition{};  // pixels, at the press

  bool IveBeenTapped() const;

  void Awake() override;
  void Update() override;

 private:
  engine::Ref<engine::Rigidbody> body_;  // taken once, at wake
};

}  // namespace game
