#pragma once

namespace game {

// Flags of the scripted sequences.
class CutScene {
 public:
  static inline bool IsPlaying = false;    // a sequence runs; world input is blocked
  static constexpr bool Skippable = true;  // no operation reads it

  // The input block of one sequence run as a routine: set when made, cleared by End() or,
  // if the routine is cut off first (its owner's object went inactive or away), when the
  // routine's frame goes, so input is never left blocked for good.
  class Block {
   public:
    Block() { IsPlaying = true; }
    ~Block() {
      if (!ended_) IsPlaying = false;
    }
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;
    void End() {
      ended_ = true;
      IsPlaying = false;
    }

   private:
    bool ended_ = false;
  };
};

}  // namespace game
