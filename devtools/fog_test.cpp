/*
 * Toggles a list of objects together on a timer of summed frame time.
 */
#include "devtools/fog_test.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace game {

using namespace engine;

void FogTest::Update() {
  time += Time::deltaTime();
  if (time <= kPeriod) return;
  visible = !visible;
  // Keeps the overshoot: 10.02 leaves 0.02, so late frames do not delay later switches.
  time -= kPeriod;
  for (const Ref<GameObject>& thing : things) {
    if (GameObject* go = thing.get()) go->SetActive(visible);
  }
}

}  // namespace game
