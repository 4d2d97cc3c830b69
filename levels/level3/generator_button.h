#pragma once

#include "engine/core/ref.h"
#include "framework/input/tap_colliders.h"
#include "levels/level3/generator.h"

namespace game {

// One of the generator's buttons (a symbol button or the ON/OFF button): hands its press
// and its release to the generator.
class GeneratorButton : public TapCollider {
 public:
  Generator::Button button = Generator::Button::A;
  engine::Ref<Generator> game;

  void TapReaction(bool up) override;
};

}  // namespace game
