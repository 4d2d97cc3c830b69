#pragma once

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "framework/core/horvik_singleton.h"
#include "framework/core/warn_once.h"

namespace engine {
class AntiAliasing;
class Camera;
}  // namespace engine

namespace game {

class Fade;
class Vignette;

// The orthographic camera in front of the main one that draws the screen effects; owns
// their shared gradient colour and blend mode and maps viewport points into its space.
class EffectCam : public HorvikSingleton<EffectCam> {
 public:
  engine::Ref<engine::Camera> cam;  // orthographic
  engine::Ref<Fade> fade;
  engine::Ref<Vignette> vignette;
  engine::Ref<engine::AntiAliasing> fxaa;

  // False: fades blend the neutral colour, so they change nothing on screen.
  static inline bool ToggledOn = true;

  // (orthographic size x aspect, orthographic size, 0): the half extents of the view in
  // the camera's local units. Zero without a camera.
  engine::Vector3 Scale() const;
  // The local point at viewport position viewPos ((0, 0) lower left, (1, 1) upper right).
  engine::Vector3 GetPosition(engine::Vector2 viewPos, float depth) const;

  // Both do nothing when the scene has no effect camera.
  static void SetGradientColor(engine::Color color);
  static void SetGradientMultiply(bool multi);

  void Awake() override;
  void OnEnable() override;

 private:
  mutable WarnOnce saidNoCamera_;
};

}  // namespace game
