/*
 * Mirrors the day shop's sounds, lighting and back button, but with no swipe camera, so the room
 * object is the emitter throughout. Entering also sets HasBeenEntered, which the day shop reads to
 * decide whether its raven and gems are hidden.
 */
#include "levels/level2/clockshop02_night.h"

#include "engine/core/game_object.h"
#include "framework/input/tap_circles.h"
#include "framework/rooms/room_manager.h"
#include "framework/save/save_system.h"
#include "framework/sound/audio_manager.h"
#include "framework/sound/play_forest_ambience.h"
#include "interface/back_button.h"

namespace game {

void Clockshop02_Night::Enter() {
  AudioManager* audio = AudioManager::Instance();
  audio->TriggerEvent("clock_shop_enter", gameObject());
  audio->TriggerEvent("amb_cs_open", gameObject());
  audio->TriggerEvent("amb_rain_inside", gameObject());
  audio->SetRTPC("percentage", 0, gameObject());
  audio->SetState("location", "house");
  TapCircles::LightAngle = -55;
  BackButton::Show([this] { Exit(Name::_02_Hub); }, 0, nullptr);
  HasBeenEntered = true;
  // Saved on entry, so the visit counts even if the player never leaves through the back button.
  SaveSystem::Save();
}

void Clockshop02_Night::Exit(Name toRoom) {
  AudioManager* audio = AudioManager::Instance();
  audio->TriggerEvent("clock_shop_enter", gameObject());
  audio->SetState("location", "forest");
  if (PlayForestAmbience* forest = forAmb.get()) forest->AmbToForest();
  RoomManager::ChangeRoom(RoomName(), toRoom);
}

}  // namespace game
