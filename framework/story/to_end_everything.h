#pragma once

#include "engine/core/ref.h"
#include "framework/story/tappable_text.h"

namespace game {

class TowerTest;

// The tappable text that ends a screen: the tower's segments go, `end` is shown and
// `tower` hidden.
class ToEndEverything : public TappableText {
 public:
  engine::Ref<engine::GameObject> tower;
  engine::Ref<engine::GameObject> end;
  engine::Ref<TowerTest> toW;  // may be empty: no segments to take away

 protected:
  void Tapped() override;
};

}  // namespace game
