#pragma once

#include "scenes/support/room_furnishing.h"

namespace game {

struct LevelRig;

// The house of 1932, its basement ("RoomManager/House02"): the camera swipes up only once
// the bell door stands open. The bells and the door stand in the common part; each
// sister's furnishing holds a barrel on its rope with its treasure ("Barrel"), the raven
// that comes for the lizard fallen from it ("RavenSummoner") and her half of the melody
// (Brenna's note "MelodyNote", Isolde's in the barrel's paper). Up the stairs, past the
// door, stands the older barrel ("OldBarrels").
RoomFurnishing BuildHouse02Room(SceneBuilder& b, LevelRig& rig);

}  // namespace game
