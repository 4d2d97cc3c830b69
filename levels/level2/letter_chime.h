#pragma once

#include "engine/core/component.h"

namespace game {

// A chime of the letter's animation: the paper and the sister's press.
class LetterChime : public engine::Component {
 public:
  void PlaySound();

  static void RegisterEvents();
  void Awake() override { RegisterEvents(); }
};

}  // namespace game
