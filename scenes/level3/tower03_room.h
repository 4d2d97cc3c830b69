#pragma once

#include <array>

#include "scenes/support/room_furnishing.h"
#include "scenes/support/scene_builder.h"

namespace engine {
class GameObject;
}

namespace game {

class BottleFill;
class TowerClock;
class TowerHourTrigger;
class TowerLadder;
class TowerText;
class VerticalSwipeCam;
class Whisp;
struct LevelRig;

// One sister's chain of ladders up the tower, each with her own text.
struct TowerLadderChain {
  std::array<TowerLadder*, 4> ladders{};
  std::array<TowerText*, 4> texts{};
};

// The tower of 1937 ("Tower03"): four ladders to lower one after another up to the clock
// that shows the time played and the wisp over the final jar at the top.
struct Tower03Room {
  RoomFurnishing furnishing;
  VerticalSwipeCam* cam = nullptr;
  TowerLadderChain brenna;
  TowerLadderChain isolde;
  TowerClock* clock = nullptr;
  TowerHourTrigger* hourTrigger = nullptr;
  Whisp* whisp = nullptr;
  BottleFill* jar = nullptr;
};

// The camera's heights: a floor per ladder, the jar at the top.
struct TowerHeights {
  static constexpr float kFloor = 10;
  static constexpr float kTop = 4 * kFloor;
};

// `endScreen` is the time screen the jar's ending shows (may be null).
Tower03Room BuildTower03Room(SceneBuilder& b, LevelRig& rig, engine::GameObject* endScreen);

// One sister's chain under `parent`, for tests too.
TowerLadderChain BuildTowerLadderChain(SceneBuilder& b, engine::GameObject* parent, bool brenna,
                                       VerticalSwipeCam* cam);

}  // namespace game
