#pragma once

#include <string>

#include "engine/math/vector3.h"
#include "scenes/support/scene_builder.h"

namespace engine {
class GameObject;
}

namespace game {

class Clock;
class Hub;
class MoveCameraSwipe;

// The part of a hub that the player turns: "Turn" under the hub's object, holding the
// hub's buildings on a ring about the vertical axis through the origin, with the hub's
// clock ("Turn/HubClock", its two hands) whose minute angle is the ring's turn.
//
// The camera stays put; the ring turns. So whichever building faces the camera at a
// quarter stands on +z, and one close-up pose per building serves every facing.
struct HubTurning {
  engine::GameObject* turn = nullptr;
  Clock* clock = nullptr;
  MoveCameraSwipe* swipe = nullptr;

  // Units from the ring's centre to a building's front.
  static constexpr float kRadius = 20;
  // Where a building stands on the ring: `quarter` 0 faces the camera at facing
  // direction 0 (north), 1 is east, 2 south, 3 west. The hub's facing direction d shows
  // the building of quarter (4 - d % 4) % 4.
  static engine::Vector3 Spot(int quarter, float height = 0);
  // The Euler angles that turn a building's front (its -z side) to the ring's centre.
  static engine::Vector3 FacingCentre(int quarter);
};

HubTurning BuildHubTurning(SceneBuilder& b, Hub* hub);

// A building on the ring with its door: a box collider on the first cast layer,
// `size` in units, under `turning.turn`.
engine::GameObject* BuildHubBuilding(SceneBuilder& b, const HubTurning& turning, std::string name,
                                     int quarter, const engine::Vector3& size);

}  // namespace game
