#pragma once

namespace game {

// One word's span of characters: the indices of its first and last character, both
// inclusive.
struct WordRange {
  int min = 0;
  int max = 0;

  WordRange() = default;
  WordRange(int min_, int max_) : min(min_), max(max_) {}

  int Length() const { return max - min + 1; }

  friend bool operator==(const WordRange& a, const WordRange& b) {
    return a.min == b.min && a.max == b.max;
  }
};

}  // namespace game
