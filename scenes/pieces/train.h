#pragma once

#include "engine/math/vector3.h"
#include "framework/rooms/room.h"
#include "scenes/support/scene_builder.h"

namespace engine {
class GameObject;
}

namespace game {

class Hub;

// "Train" under `parent` at `localPosition`, hidden, with its collider on a cast layer;
// the tap on it (ExitClockWorld on the hub's object) zooms toward `zoomTarget` and leaves
// the hub for the room between levels. The level's train grid shows it once solved (and
// at once when its solved flag was loaded): hand it to the booth as its train.
engine::GameObject* BuildTrain(SceneBuilder& b, Hub* hub, engine::GameObject* parent,
                               Room::Name zoomTarget, const engine::Vector3& localPosition);

}  // namespace game
