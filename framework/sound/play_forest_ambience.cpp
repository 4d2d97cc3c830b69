/*
 * Posts a level's forest ambience, and for level 2 the rain and the "location" state, through
 * AudioManager. Start chooses by level flag, while ForestAmb and AmbToForest can be called later
 * to post it again along with the four directional sounds.
 */
#include "framework/sound/play_forest_ambience.h"

#include "engine/core/game_object.h"
#include "framework/sound/audio_manager.h"

namespace game {

// The level 2 entry posts no directional sounds; enterLevel keeps it from running twice on this
// component.
void PlayForestAmbience::Start() {
  if (isLevel3) ForestAmb();
  if (isLevel2 && !enterLevel) {
    AudioManager* audio = AudioManager::Instance();
    audio->TriggerEvent("amb_to_forest", gameObject());
    audio->SetState("location", "forest");
    enterLevel = true;
    audio->TriggerEvent("amb_rain_start", gameObject());
  }
}

void PlayForestAmbience::ForestAmb() {
  AudioManager* audio = AudioManager::Instance();
  audio->TriggerEvent("amb_to_forest", gameObject());
  if (isLevel2) {
    audio->TriggerEvent("amb_rain_start", gameObject());
    audio->SetState("location", "forest");
  }
  PostDirections();
}

void PlayForestAmbience::AmbToForest() {
  AudioManager* audio = AudioManager::Instance();
  audio->TriggerEvent("amb_to_forest", gameObject());
  if (isLevel2) audio->TriggerEvent("amb_rain_start", gameObject());
  PostDirections();
}

// A direction with an empty sound name or no object is skipped, because TriggerEvent ignores such
// calls.
void PlayForestAmbience::PostDirections() {
  AudioManager* audio = AudioManager::Instance();
  audio->TriggerEvent(northSound, tStation.get());
  audio->TriggerEvent(eastSound, house.get());
  audio->TriggerEvent(southSound, well.get());
  audio->TriggerEvent(westSound, cShop.get());
}

}  // namespace game
