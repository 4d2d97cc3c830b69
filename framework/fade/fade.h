#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/animation_curve.h"
#include "engine/math/color.h"
#include "engine/render/shader.h"
#include "framework/core/horvik_singleton.h"
#include "framework/core/warn_once.h"

namespace engine {
class Material;
class SpriteRenderer;
}  // namespace engine

namespace game {

// The full-screen fade drawn by the effect camera: covers the picture with the gradient
// colour and brings it back. Only the newest of several running fades draws.
class Fade : public HorvikSingleton<Fade> {
 public:
  // The four durations of a change of room, in seconds.
  struct Timing {
    float fadeOutTime = 2;
    float fadeOutHoldTime = 0;
    float fadeInHoldTime = 0;
    float fadeInTime = 2;
  };

  // A child of the fade's object (the fade must stay findable while it is hidden);
  // inactive whenever no fade covers the screen.
  engine::Ref<engine::GameObject> fadeObject;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  float visibility = 0;  // covering value, 0 to 1; read by the vignette
  std::shared_ptr<engine::Material> multi;
  std::shared_ptr<engine::Material> add;
  // Easing of every fade over 0..1, rising from 0 to 1.
  engine::AnimationCurve fadeCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

  static inline float lerp = 0;          // progress of the newest fade, 0 to 1 and beyond
  static inline int fadeCallNumber = 0;  // fades started so far; a fade stops once outnumbered
  static inline bool multiply = true;    // blend mode in force: multiply, else add
  static inline engine::Color color = engine::Color::black;  // gradient colour in force
  static constexpr int GradientColor = engine::Shader::PropertyToID("GradientColor");

  // The scene has an active fade in the first twentieth of its progress.
  static bool Fading() { return Inst() != nullptr && lerp < 0.05f; }
  // 1 - 0.65 x visibility; 1 without a fade.
  static float VignetteFactor();

  // Fades in (the picture comes back) or out over `seconds`; lazy until run. Without a
  // fade in the scene it ends at once.
  static engine::Routine FadeAnim(bool fadeIn, float seconds);
  // Hides the overlay at once; nothing without a fade.
  static void HideFade();

  void SetColor(engine::Color c);
  // Swaps the sprite's material only when the mode changes.
  void SetMulti(bool multiplyMode);

  void OnEnable() override;
  void Start() override;

 private:
  // The sprite's own material, or null (logged once) when the scene gave none.
  std::shared_ptr<engine::Material> SpriteMaterial();
  WarnOnce saidNoSprite_;
};

}  // namespace game
