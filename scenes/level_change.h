#pragma once

#include "framework/rooms/room.h"
#include "scenes/support/rigs.h"

namespace engine {
class Camera;
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class Hub;

// The room between levels: `level` 0, 1 or 2 is the level that has just ended. Added to
// `rooms` inactive.
Room* BuildEndTextRoom(SceneBuilder& b, RoomShell& rooms, int level);

// "Train" under `parent` at `localPosition`, with its collider on a cast layer; the tap
// on it (ExitClockWorld on the hub's object) zooms toward `zoomTarget` and leaves the hub
// for the room between levels.
engine::GameObject* BuildTrain(SceneBuilder& b, Hub* hub, engine::GameObject* parent,
                               Room::Name zoomTarget, const engine::Vector3& localPosition);

// "EndScreen", inactive: what the end of level 3 shows; its end texts lead to "TheEnd".
engine::GameObject* BuildLevel3EndScreen(SceneBuilder& b, engine::Camera* camera);

// "TheEnd": the final screen with the minutes played and the credits.
void BuildTheEndScene(engine::Scene& scene);
// "VornBrenna" and "VarnIsolde": the scenes the sister loads ask for.
void BuildVornBrennaScene(engine::Scene& scene);
void BuildVarnIsoldeScene(engine::Scene& scene);

}  // namespace game
