/*
 * Holds the text back with a routine, then on a tap plays the chime, stops the train loop if one
 * is set and loads levelName.
 */
#include "framework/story/continue_to_next_level.h"

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "framework/scenes/scene_loading.h"
#include "framework/sound/audio_manager.h"
#include "framework/sound/sound_triggers.h"

namespace game {

using namespace engine;

void ContinueToNextLevel::OnEnable() {
  TappableText::OnEnable();
  StartRoutine(Offer());
}

Routine ContinueToNextLevel::Offer() {
  co_await WaitForSeconds(kOfferDelay);
  if (GameObject* shown = Cont.get()) shown->SetActive(true);
  // A collider left off in the scene makes the text tappable only from now on.
  if (BoxCollider* box = GetComponent<BoxCollider>()) box->SetEnabled(true);
}

void ContinueToNextLevel::Tapped() {
  AudioManager::Instance()->TriggerEvent("event_chimes", gameObject());
  if (TrainTravelling* train = tTrav.get()) train->StopTrain();
  StartRoutine(Load(levelName));
}

// The name is taken by value, so the coroutine keeps its own copy instead of referring to the
// caller's string.
Routine ContinueToNextLevel::Load(std::string scene) {
  SceneLoading::Load(scene);
  co_return;
}

}  // namespace game
