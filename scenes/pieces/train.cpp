/*
 * Builds the hidden train with its collider, and puts the exit that uses this collider on the
 * hub's object rather than on the train.
 */
#include "scenes/pieces/train.h"

#include "engine/core/debug.h"
#include "engine/physics/box_collider.h"
#include "framework/rooms/hub.h"
#include "framework/story/exit_clock_world.h"

namespace game {

using namespace engine;

GameObject* BuildTrain(SceneBuilder& b, Hub* hub, GameObject* parent, Room::Name zoomTarget,
                       const Vector3& localPosition) {
  SceneNode train = b.Object("Train", parent).At(localPosition).Layer("CastOrder0").Inactive();
  // About a carriage seen from the hub's camera, ten units off.
  BoxCollider* coll = train.Add<BoxCollider>([](BoxCollider& c) { c.size = {4, 2, 2}; });
  // Without a hub the train is still returned, so the caller has an object to show, but no exit is
  // made.
  if (!hub) {
    Debug::LogError("Train in '{0}': no hub to leave from; the train does not leave",
                    b.sceneName());
    return train;
  }
  auto* exit = hub->gameObject()->AddComponent<ExitClockWorld>();
  exit->name = zoomTarget;
  exit->coll = coll;
  return train;
}

}  // namespace game
