#include "scenes/level3/level3_end_screen.h"

#include "engine/camera/camera.h"
#include "engine/core/transform.h"
#include "framework/story/end_sequence.h"

namespace game {

using namespace engine;

GameObject* BuildLevel3EndScreen(SceneBuilder& b, Camera* camera) {
  // A root, so the final jar finds it by one name; placed ten units in front of the
  // camera as the camera stands when the scene is built.
  SceneNode screen = b.Object("EndScreen").Inactive();
  if (camera) {
    const Transform* cam = camera->transform();
    screen.At(cam->position() + cam->forward() * 10.0f);
    screen->transform()->SetRotation(cam->rotation());
  }
  screen.Add<EndSequence>();
  return screen;
}

}  // namespace game
