#pragma once

namespace game {

// Flags of the scripted sequences.
class CutScene {
 public:
  static inline bool IsPlaying = false;  // a sequence runs; world input is blocked
  static inline bool Skippable = false;
};

}  // namespace game
