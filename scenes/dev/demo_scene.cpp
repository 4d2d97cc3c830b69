/*
 * Builds a clock object with a Hand child, and a group of lamps placed from the "demo_placements"
 * table. Start launches an endless routine that logs and turns the hand, while Update polls the
 * input on its own; the two share no state.
 */
#include "scenes/dev/demo_scene.h"

#include "engine/core/component.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "framework/input/developer_keys.h"
#include "scenes/support/placement_table.h"
#include "scenes/support/scene_builder.h"

namespace game {
namespace {

using namespace engine;

// Logs one tick per second of game time, turns its hand a second's worth per tick and
// reacts to the pointer and the space key.
class DemoClock final : public Component {
 public:
  int secondsPerTick = 1;
  Ref<Transform> hand;

  void Start() override {
    Debug::Log("Demo clock started");
    StartRoutine(Tick());
  }

  void Update() override {
    if (Input::GetMouseButtonDown(0)) {
      Vector3 p = Input::mousePosition();
      Debug::Log("Pressed at ({0}, {1})", p.x, p.y);
    }
    if (Input::GetMouseButtonUp(0)) Debug::Log("Released");
    if (Input::GetKeyDown(DeveloperKeys::Of(DevKey::DemoKeyPress))) Debug::Log("Space pressed");
  }

 private:
  Routine Tick() {
    // The wait comes first in the loop, so tick 1 is logged after the first delay and not at once.
    for (int tick = 1;; ++tick) {
      co_await WaitForSeconds(static_cast<float>(secondsPerTick));
      Debug::Log("Tick {0}", tick);
      // The angle is worked out from the tick count, not added to the last angle: tick 15 gives
      // -90 degrees, a quarter turn, and tick 60 a full one. With no hand linked, the ticks are
      // still logged.
      if (Transform* h = hand.get())
        h->SetLocalEulerAngles({0, 0, -6.0f * static_cast<float>(tick)});
    }
  }
};

}  // namespace

void BuildDemoScene(Scene& scene) {
  SceneBuilder b(scene);
  SceneNode clock = b.Object("DemoClock");
  auto* demo = clock.Add<DemoClock>();
  clock.Child("Hand");
  SCENE_LINK(b, demo, hand, "DemoClock/Hand");

  SceneNode lamps = b.Object("Lamps");
  PlacementTable::Load("demo_placements").Place(b, lamps, [](SceneNode& lamp, const auto&) {
    lamp.Add<SpriteRenderer>();
  });
}

}  // namespace game
