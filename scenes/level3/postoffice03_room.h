#pragma once

#include <array>

#include "scenes/pieces/post_box_lock_piece.h"
#include "scenes/support/room_furnishing.h"

namespace game {

struct LevelRig;

// Post box B's and C's codes; each sister's notes carry two digits of each.
constexpr std::array<int, 4> kBoxBCode{1, 9, 2, 7};
constexpr std::array<int, 4> kBoxCCode{5, 0, 0, 8};

struct PostOffice03Room {
  RoomFurnishing furnishing;
  PostBoxLock boxB;  // "PostBoxB", on the left
  PostBoxLock boxC;  // "PostBoxC", on the right
};

// The post office of 1937 ("RoomManager/PostOffice03"): post boxes B and C with their
// combination locks on the wall. Brenna's furnishing holds her lamp card
// ("LampCardFirst": the world lamps 1 to 12, "Card01".."Card12", lit or dark) and her
// notes of the codes ("BoxBCodeFront": B's first two digits, "BoxCCodeBack": C's last
// two); Isolde's the other halves ("LampCardSecond" with "Card13".."Card24",
// "BoxBCodeBack", "BoxCCodeFront").
PostOffice03Room BuildPostOffice03Room(SceneBuilder& b, LevelRig& rig);

}  // namespace game
