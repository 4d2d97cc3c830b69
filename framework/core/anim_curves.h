#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/animation_curve.h"
#include "framework/core/horvik_singleton.h"

namespace game {

// The scene's table of named animation curves (tap and move animations).
class AnimCurves : public HorvikSingleton<AnimCurves> {
 public:
  enum class CurveName : std::int32_t {
    None = 0,
    TapAnimX = 1,
    TapAnimY = 2,
    MoveAnimX = 3,
    MoveAnimY = 4
  };
  struct Curve {
    CurveName curveName = CurveName::None;
    engine::AnimationCurve animCurve;
  };

  std::vector<Curve> curves;

  // The first entry of that name in the scene's table; null when none (or no table).
  static const engine::AnimationCurve* GetCurve(CurveName curveName);
};

}  // namespace game
