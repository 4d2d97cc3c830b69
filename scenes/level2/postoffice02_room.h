#pragma once

#include "scenes/support/room_furnishing.h"

namespace game {

struct LevelRig;

// The post office of 1932 ("RoomManager/PostOffice02"). Its common part holds post box
// A with its combination lock ("PostBoxA") and the wind-up bug ("PostOfficeBug"); Brenna's
// furnishing the envelope ("Envelope"), the post box it goes into ("PostBox", whose
// receipt "Receipt" carries her half of box A's code) and a small envelope with a key
// ("SmallEnvelope"); Isolde's the letter ("Letter", opened full screen, the other half
// of the code and the clock shop's secret key inside).
RoomFurnishing BuildPostOffice02Room(SceneBuilder& b, LevelRig& rig);

}  // namespace game
