/*
 * Waits in a routine started on enabling, then stops the train loop, if one is set, and loads
 * levelName.
 */
#include "framework/story/between_levels.h"

#include "framework/scenes/scene_loading.h"
#include "framework/sound/sound_triggers.h"

namespace game {

using namespace engine;

void BetweenLevels::OnEnable() { StartRoutine(WaitAndLoad()); }

Routine BetweenLevels::WaitAndLoad() {
  co_await WaitForSeconds(waitTime);
  if (TrainTravelling* train = tTrav.get()) train->StopTrain();
  SceneLoading::Load(levelName);
}

}  // namespace game
