#include "levels/level2/trigger_magnet.h"

#include "levels/level2/clock_shop_clock_manager.h"

namespace game {

void TriggerMagnet::OnTriggerEnter(engine::Collider* /*other*/) {
  if (entered) return;
  entered = true;
  if (ClockShopClockManager* man = clockMan.get()) man->AddInt();
}

void TriggerMagnet::OnTriggerExit(engine::Collider* /*other*/) {
  // Only an aim that was counted is taken back: a second collider leaving, or one that
  // was inside before the count began, must not lower the count below what was met.
  if (!entered) return;
  entered = false;
  if (ClockShopClockManager* man = clockMan.get()) man->RemoveInt();
}

}  // namespace game
