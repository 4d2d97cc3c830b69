/*
 * Starts the entry and ambience sounds, then leaves the showing of the room to ShowIndoors and the
 * way out to LeaveForTheForest.
 */
#include "levels/level2/post_office02.h"

#include "engine/core/game_object.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/core/sister_set.h"
#include "framework/sound/audio_manager.h"
#include "framework/sound/play_forest_ambience.h"
#include "levels/level2/indoor_rooms.h"

namespace game {

void PostOffice02::Enter() {
  AudioManager* audio = AudioManager::Instance();
  audio->TriggerEvent(SisterSet::Brenna() ? "door_wood_enter_bre" : "door_wood_enter_iso",
                      gameObject());
  audio->TriggerEvent("amb_post_boxes", gameObject());
  game::VerticalSwipeCam* swipe = VerticalSwipeCam.get();
  // The rain plays on the camera's object, or on the room's without a camera; its parameter is set
  // on the same object as the event.
  engine::GameObject* rain = swipe ? swipe->gameObject() : gameObject();
  audio->TriggerEvent("amb_rain_inside", rain);
  audio->SetRTPC("percentage", 0, rain);
  ShowIndoors(*this, swipe);
}

void PostOffice02::Exit(Name toRoom) { LeaveForTheForest(*this, forAmb.get(), toRoom); }

}  // namespace game
