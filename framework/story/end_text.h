#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/routine.h"
#include "framework/rooms/room.h"

namespace game {

// The room between levels: the train's interior, where the chapter text of the next
// level is read, the years are counted and the next level's scene is loaded. It is left
// by that load, never by a change of room.
class EndText : public Room {
 public:
  enum class FuckingLevelIdentifier : std::int32_t { One = 0, Two = 1, Three = 2 };

  FuckingLevelIdentifier level = FuckingLevelIdentifier::One;  // the level that has just ended

  // The year counter's entry point, with TimeTravelling::GoThroughTime's arguments. Kept
  // replaceable so the room can be run without a counter in its scene.
  using Journey = std::function<void(int start, int end, std::function<void()> callBack,
                                     float duration, float callBackTime)>;
  static Journey journey;

  void Enter() override;
  void Exit(Name toRoom) override;

 private:
  engine::Routine LoadNextLevel(std::string scene);
};

}  // namespace game
