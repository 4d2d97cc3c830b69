#pragma once

#include <array>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace game {

class EffectCam;

// Draws a fading ripple where each tap ends, from a pool of 20.
class TapCircles : public engine::Component {
 public:
  // Degrees: the roll of every ripple, set by each room when it is entered.
  static inline float LightAngle = 0;
  static constexpr int tapCount = 20;
  static constexpr float depth = 2.0f;

  std::shared_ptr<engine::Sprite> tapSprite;
  engine::Ref<EffectCam> effectCam;
  std::array<engine::Ref<engine::GameObject>, tapCount> taps{};

  // dpi x 0.048.
  static float PixelPerMilimeter();
  // (1.75 on handhelds, else 1) x 4 / (screen height in mm) x 2.5.
  static float FingerSize();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnTapUp();
  engine::Routine Ripple(engine::Ref<engine::GameObject> ripple, engine::Vector3 position);
};

}  // namespace game
