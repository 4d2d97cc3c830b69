#include "scenes/level1_intro.h"

#include "framework/rooms/hub01.h"

namespace game {

// Stand-ins until the story's intro pieces are built.
Level1Intro BuildLevel1Intro(SceneBuilder&, RoomShell&, engine::Camera*, Hub01*,
                             PlayForestAmbience*) {
  return {};
}

void BuildClockWorldArrival(SceneBuilder&, Hub01*, engine::Camera*) {}

engine::GameObject* BuildTimeTravelDisplay(SceneBuilder&, engine::Camera*) { return nullptr; }

}  // namespace game
