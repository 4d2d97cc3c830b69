#include "levels/level2/move_gems.h"

#include "levels/level2/clock_shop_clock_manager.h"

namespace game {

void MoveGems::Update() {
  // A held flag is one aim, not one a frame.
  if (isRight == reported_) return;
  reported_ = isRight;
  if (ClockShopClockManager* man = clockMan.get()) {
    if (isRight) {
      man->AddInt();
    } else {
      man->RemoveInt();
    }
  }
}

}  // namespace game
