#pragma once

namespace game {

// Flags of the scripted sequences.
class CutScene {
 public:
  static inline bool IsPlaying = false;    // a sequence runs; world input is blocked
  static constexpr bool Skippable = true;  // no operation reads it

  // The input block of one sequence run as a routine: set when made, cleared by End() or,
  // if the routine is cut off first (its owner's object went inactive or away), when the
  // routine's frame goes, so input is never left blocked for good. Blocks that overlap
  // hold input together: it is let through when the last of them ends.
  class Block {
   public:
    Block() {
      ++live_;
      IsPlaying = true;
    }
    ~Block() { Release(); }
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;
    void End() { Release(); }

   private:
    void Release() {
      if (ended_) return;
      ended_ = true;
      --live_;
      IsPlaying = live_ > 0;
    }

    bool ended_ = false;
    static inline int live_ = 0;
  };
};

}  // namespace game
