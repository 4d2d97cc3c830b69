#pragma once

#include "engine/core/component.h"

namespace engine {

// Full-screen edge smoothing of a camera; only switched on and off.
class AntiAliasing : public Component {};

// Full-screen film noise and grain of a camera; only switched on and off.
class NoiseAndGrain : public Component {};

// Full-screen glow of bright pixels of a camera; only switched on and off.
class Bloom : public Component {};

// How a BlendModeEffect mixes its object with the picture behind it.
enum class BlendMode {
  Normal = 0,
  Darken,
  Multiply,
  ColorBurn,
  LinearBurn,
  Lighten,
  Screen,
  ColorDodge,
  LinearDodge,
  Overlay,
  SoftLight,
  HardLight,
  Difference,
  Exclusion,
  Hue,
  Saturation,
  Color,
  Luminosity,
};

// Blends its object's renderer with the picture behind it. The render mode chooses how
// that picture is taken: 0 a screen grab per effect, 1 one grab shared by every effect,
// 2 and 3 the platform's copy and fetch paths. State only.
class BlendModeEffect : public Component {
 public:
  static constexpr int kPerEffectGrab = 0;
  static constexpr int kUnifiedGrab = 1;
  static constexpr int kRenderModeCount = 4;

  BlendMode blendMode() const { return blendMode_; }
  int renderMode() const { return renderMode_; }
  // A render mode outside 0..3 is refused with a log; the effect keeps its modes.
  void SetBlendMode(BlendMode mode, int renderMode);
  void SetBlendMode(BlendMode mode) { blendMode_ = mode; }
  void SetRenderMode(int renderMode) { SetBlendMode(blendMode_, renderMode); }

 private:
  BlendMode blendMode_ = BlendMode::Normal;
  int renderMode_ = kPerEffectGrab;
};

}  // namespace engine
