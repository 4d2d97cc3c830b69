#pragma once

#include "engine/core/component.h"

namespace game {

// Counts the house's two finds (the machine's start, the moth's landing).
class SMTextManager : public engine::Component {
 public:
  int allText = 0;
  void AddInt() { ++allText; }
};

}  // namespace game
