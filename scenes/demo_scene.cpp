/*
 * The scene is one object with one component. Its Start launches an endless routine for the ticks,
 * while Update polls the input by itself, so neither waits for the other.
 */
#include "scenes/demo_scene.h"

#include "engine/core/component.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"

namespace game {
namespace {

using namespace engine;

// Logs one tick per second of game time and reacts to the pointer and the space key.
class DemoClock final : public Component {
 public:
  int secondsPerTick = 1;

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
    if (Input::GetKeyDown("space")) Debug::Log("Space pressed");
  }

 private:
  Routine Tick() {
    // There is no end condition: each round suspends at the wait, and the routine ends with its
    // component.
    for (int tick = 1;; ++tick) {
      // Waiting first puts tick 1 a full interval after the start, and a changed secondsPerTick
      // counts from the next wait.
      co_await WaitForSeconds(static_cast<float>(secondsPerTick));
      Debug::Log("Tick {0}", tick);
    }
  }
};

}  // namespace

void BuildDemoScene(Scene&) {
  GameObject* clock = GameObject::Create("DemoClock");
  clock->AddComponent<DemoClock>();
}

}  // namespace game
