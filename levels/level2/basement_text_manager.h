#pragma once

#include "engine/core/component.h"

namespace game {

// Counts the basement's found texts.
class BasementTextManager : public engine::Component {
 public:
  int currText = 0;
  void AddInt() { ++currText; }
};

}  // namespace game
