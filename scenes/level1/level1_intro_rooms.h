#pragma once

#include "scenes/support/rigs.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game {

class Hub01;
class PlayForestAmbience;

// The new-game road of level 1 before the hub: the pre-intro room, the intro room with
// its clock, lid and winding part, and the switch that picks the intro or the hub when
// the level starts. Both rooms are added to `rooms` inactive.
struct Level1Intro {
  Room* preIntro = nullptr;
  Room* intro = nullptr;
};
Level1Intro BuildLevel1Intro(SceneBuilder& b, RoomShell& rooms, engine::Camera* mainCamera,
                             Hub01* hub, PlayForestAmbience* forAmb);

}  // namespace game
