#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class Raven_Beak;

// The clock-shop raven's magic: a glow over the eyes and light rays from the open beak,
// faded in over 1 s, held 1.2 s and faded out in 0.1 s, flickering with noise.
class RavenMagicGlow : public engine::Component {
 public:
  std::shared_ptr<engine::Sprite> eyeGlow;
  engine::Ref<engine::SpriteRenderer> parent;   // the eye sprite the glow covers
  engine::Ref<engine::SpriteRenderer> beakRay;  // the rays from the beak
  engine::Ref<engine::Transform> beakLight;     // copies beakLightParent's pose
  engine::Ref<engine::Transform> rayScaler;     // stretches and tilts the rays with the beak
  engine::Ref<engine::Transform> beakLightParent;
  engine::Ref<Raven_Beak> beak;

  // Opens the beak and starts the glow sequence.
  void StartGlowing();

  float glowyness() const { return glowyness_; }
  engine::SpriteRenderer* eyeSR() const { return eyeSR_.get(); }

  void Start() override;
  void LateUpdate() override;

 private:
  engine::Routine Glow();

  engine::Ref<engine::SpriteRenderer> eyeSR_;
  engine::Ref<engine::Transform> eyeTransform_;
  float glowyness_ = 0;
};

}  // namespace game
