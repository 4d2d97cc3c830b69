#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "levels/level2/gem_stone.h"

namespace game {

class ClockShopClockManager;

// An aim of the clock machine met while its flag is set; reported on a change only.
class MoveGems : public engine::Component {
 public:
  GemStone gemStone = GemStone::None;  // not read
  engine::Ref<ClockShopClockManager> clockMan;
  bool isRight = false;  // set only in the scene

  bool reported() const { return reported_; }

  void Update() override;

 private:
  bool reported_ = false;  // isRight as last told to the manager
};

}  // namespace game
