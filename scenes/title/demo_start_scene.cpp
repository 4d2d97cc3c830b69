/*
 * Builds a scene with one root object that carries only the DemoInit component.
 */
#include "scenes/title/demo_start_scene.h"

#include "framework/save/time_counter.h"
#include "scenes/support/scene_builder.h"

namespace game {

void BuildDemoStartScene(engine::Scene& scene) {
  SceneBuilder b(scene);
  b.Object("DemoInit").Add<DemoInit>();
}

}  // namespace game
