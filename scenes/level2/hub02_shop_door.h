#pragma once

#include "scenes/support/scene_builder.h"

namespace game {

struct Hub02Room;
struct LevelRig;
class ClockShopOpening;

// The clock shop's door in the hub of 1932 ("Hub02/Turn/Clockshop"): its opening hours on
// a plaque, the closed sign, the lights and the lit bushes, the key that shows on the
// door when used, and the shut door's close-up; the door opens the day or the night shop
// by the hub clock.
ClockShopOpening* BuildHub02ShopDoor(SceneBuilder& b, LevelRig& rig, const Hub02Room& hub);

}  // namespace game
