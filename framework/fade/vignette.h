#pragma once

#include <array>
#include <memory>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/render/shader.h"
#include "framework/core/horvik_singleton.h"
#include "framework/core/warn_once.h"

namespace engine {
class Camera;
class Material;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

namespace game {

class EffectCam;
class VignetteAnim;

// Darkens the screen's edges with a skinned mesh of three rings, one bone each, scaled
// every frame to the effect camera's view, the room's sizes and the fade's and item
// display's factors.
class Vignette : public HorvikSingleton<Vignette> {
 public:
  // A room's ring sizes, in units of the effect camera's half view.
  struct Settings {
    float centerSize = 1;
    float edgeSize = 1.55f;
  };

  static constexpr int kRingSize = 40;  // points per ring
  static constexpr int GradientColor = engine::Shader::PropertyToID("GradientColor");

  engine::Vector2 center{0.5f, 0.5f};  // viewport units, 0..1
  float centerSize = 0.5f;
  float edgeSize = 1.0f;
  engine::Color gradientColor = engine::Color::black;
  // Bones of the inner (0), edge (1) and outer (2) ring.
  std::array<engine::Ref<engine::Transform>, 3> radii;
  engine::Ref<EffectCam> effectCam;
  engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;
  engine::Ref<VignetteAnim> anim;
  std::shared_ptr<engine::Material> multi;
  std::shared_ptr<engine::Material> add;
  bool multiply = true;

  // Copies a room's sizes into the scene's vignette; nothing without one.
  static void SetSettings(Settings settings);
  // (point mod 40 in 0..39) + ring x 40.
  static int WrapRing(int point, int ring);

  void SetColor(engine::Color color);
  // Swaps the shared material only when the mode changes.
  void SetMulti(bool multiplyMode);
  engine::Camera* Cam() const;

  // Builds "VignetteMesh" and binds it to the radii; nothing without an effect camera.
  void CreateVignette();
  void UpdateVignette();
  void SaveMesh() {}

  void Start() override;
  // After the routines, so the rings follow this frame's fade.
  void LateUpdate() override;

 private:
  engine::SkinnedMeshRenderer* Renderer();
  WarnOnce saidIncomplete_;
};

}  // namespace game
