#include "scenes/level_change.h"

namespace game {

// Stand-ins until the level change and the ending are built.
Room* BuildEndTextRoom(SceneBuilder&, RoomShell&, int) { return nullptr; }

engine::GameObject* BuildTrain(SceneBuilder&, Hub*, engine::GameObject*, Room::Name,
                               const engine::Vector3&) {
  return nullptr;
}

engine::GameObject* BuildLevel3EndScreen(SceneBuilder&, engine::Camera*) { return nullptr; }

void BuildTheEndScene(engine::Scene&) {}
void BuildVornBrennaScene(engine::Scene&) {}
void BuildVarnIsoldeScene(engine::Scene&) {}

}  // namespace game
