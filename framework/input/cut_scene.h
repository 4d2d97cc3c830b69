#pragma once

namespace game {

// Flags of the scripted sequences.
class CutScene {
 public:
  static inline bool IsPlaying = false;  // a sequence runs; world input is blocked
  static constexpr bool Skippable = true;  // no operation reads it
};

}  // namespace game
