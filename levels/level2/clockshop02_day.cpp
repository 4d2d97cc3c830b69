/*
 * Sets up sound, tap lighting and the back button on entering the day shop, and undoes the sound
 * location on leaving. The back button calls Exit, which hands the change of rooms to RoomManager.
 */
#include "levels/level2/clockshop02_day.h"

#include "engine/core/game_object.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/core/sister_set.h"
#include "framework/input/tap_circles.h"
#include "framework/rooms/room_manager.h"
#include "framework/sound/audio_manager.h"
#include "framework/sound/play_forest_ambience.h"
#include "interface/back_button.h"
#include "levels/level2/clockshop02_night.h"

namespace game {

using namespace engine;

void Clockshop02_Day::Enter() {
  AudioManager* audio = AudioManager::Instance();
  audio->TriggerEvent("clock_shop_enter", gameObject());
  audio->TriggerEvent("amb_rain_inside", gameObject());
  game::VerticalSwipeCam* swipe = VerticalSwipeCam.get();
  // The swipe camera is optional; without it the room itself emits the shop ambience. The
  // "percentage" value must go to the same emitter as that ambience.
  GameObject* emitter = swipe ? swipe->gameObject() : gameObject();
  audio->TriggerEvent("amb_cs_open", emitter);
  audio->SetRTPC("percentage", 0, emitter);
  audio->SetState("location", "house");
  TapCircles::LightAngle = -55;
  BackButton::Show([this] { Exit(Name::_02_Hub); }, 0, swipe);
  // Both conditions are needed: with the other sister, or before any night visit, the raven and
  // the gems are left as they are.
  if (SisterSet::Brenna() && Clockshop02_Night::HasBeenEntered) {
    if (GameObject* r = raven.get()) r->SetActive(false);
    if (GameObject* g = gems.get()) g->SetActive(false);
  }
}

void Clockshop02_Day::Exit(Name toRoom) {
  AudioManager* audio = AudioManager::Instance();
  audio->TriggerEvent("clock_shop_enter", gameObject());
  audio->SetState("location", "forest");
  if (PlayForestAmbience* forest = forAmb.get()) forest->AmbToForest();
  RoomManager::ChangeRoom(RoomName(), toRoom);
}

}  // namespace game
