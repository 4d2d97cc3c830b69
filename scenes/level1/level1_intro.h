#pragma once

// The story pieces of the level scenes: the new-game road of level 1 before the hub (the
// pre-intro and intro rooms and the switch that picks the first room), the first arrival
// in the clock world and the year counter.
#include "scenes/level1/clock_world_arrival.h"
#include "scenes/level1/intro_room.h"
#include "scenes/level1/level1_intro_rooms.h"
#include "scenes/level1/pre_intro_room.h"
#include "scenes/pieces/time_travel_display.h"
