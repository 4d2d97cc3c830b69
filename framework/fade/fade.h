#pragma once

#include "framework/core/horvik_singleton.h"

namespace game {

// The full-screen fade drawn by the effect camera.
class Fade : public HorvikSingleton<Fade> {
 public:
  static inline float lerp = 0;  // progress of the newest fade, 0 to 1 and beyond

  // The scene has an active fade in the first twentieth of its progress.
  static bool Fading() { return Inst() != nullptr && lerp < 0.05f; }
};

}  // namespace game
