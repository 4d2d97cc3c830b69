#include "scenes/train.h"

#include "engine/core/component.h"
#include "engine/core/debug.h"
#include "engine/physics/box_collider.h"
#include "framework/rooms/hub.h"
#include "framework/story/exit_clock_world.h"
#include "puzzles/grid_manager.h"

namespace game {

using namespace engine;

namespace {

// Hides the train when the scene starts unless its level's grid is solved; the solved
// grid's flag is saved, so a resumed level shows it at once.
class TrainWaitsForGrid final : public Component {
 public:
  int level = 0;  // 1 or 2; any other level has no train

  void Start() override {
    const bool solved =
        (level == 1 && GridManager::SolvedLevel1) || (level == 2 && GridManager::SolvedLevel2);
    if (!solved) gameObject()->SetActive(false);
  }
};

}  // namespace

GameObject* BuildTrain(SceneBuilder& b, Hub* hub, GameObject* parent, Room::Name zoomTarget,
                       const Vector3& localPosition) {
  SceneNode train = b.Object("Train", parent).At(localPosition).Layer("CastOrder0");
  // About a carriage seen from the hub's camera, ten units off.
  BoxCollider* coll = train.Add<BoxCollider>([](BoxCollider& c) { c.size = {4, 2, 2}; });
  if (!hub) {
    Debug::LogError("Train in '{0}': no hub to leave from; the train stays hidden", b.sceneName());
    train.Add<TrainWaitsForGrid>();
    return train;
  }
  const Room::Name hubName = hub->RoomName();
  const int level = hubName == Room::Name::_01_Hub ? 1 : hubName == Room::Name::_02_Hub ? 2 : 0;
  if (level == 0) {
    Debug::LogError("Train in '{0}': the hub {1} has no train grid; the train stays hidden",
                    b.sceneName(), Room::ToString(hubName));
  }
  train.Add<TrainWaitsForGrid>([&](TrainWaitsForGrid& t) { t.level = level; });
  auto* exit = hub->gameObject()->AddComponent<ExitClockWorld>();
  exit->name = zoomTarget;
  exit->coll = coll;
  return train;
}

}  // namespace game
