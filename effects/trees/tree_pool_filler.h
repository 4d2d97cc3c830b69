#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class TreeAnimator;

// Makes a hub's tree pools a few copies a frame from the scene's start, while the hub
// may still be hidden, so the frame that first shows the hub copies no trees; its first
// frame also sorts the hub's trees and slices. Switches itself off once the pools are
// complete (also when the hub's start made them).
class TreePoolFiller : public engine::Component {
 public:
  engine::Ref<TreeAnimator> animator;
  int copiesPerFrame = 12;

  void Update() override;
};

}  // namespace game
