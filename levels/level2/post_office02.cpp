#include "levels/level2/post_office02.h"

#include "engine/core/game_object.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/core/sister_set.h"
#include "framework/input/controll.h"
#include "framework/input/tap_circles.h"
#include "framework/rooms/room_manager.h"
#include "framework/sound/audio_manager.h"
#include "framework/sound/play_forest_ambience.h"
#include "interface/back_button.h"

namespace game {

void PostOffice02::Enter() {
  AudioManager* audio = AudioManager::Instance();
  audio->TriggerEvent(SisterSet::Brenna() ? "door_wood_enter_bre" : "door_wood_enter_iso",
                      gameObject());
  audio->TriggerEvent("amb_post_boxes", gameObject());
  game::VerticalSwipeCam* swipe = VerticalSwipeCam.get();
  engine::GameObject* rain = swipe ? swipe->gameObject() : gameObject();
  audio->TriggerEvent("amb_rain_inside", rain);
  audio->SetRTPC("percentage", 0, rain);
  audio->SetState("location", "house");
  TapCircles::LightAngle = 55;
  Controll::Inside();
  BackButton::Show([this] { Exit(Name::_02_Hub); }, 0, swipe);
}

void PostOffice02::Exit(Name toRoom) {
  AudioManager* audio = AudioManager::Instance();
  audio->TriggerEvent(SisterSet::Brenna() ? "door_wood_exit_bre" : "door_wood_exit_iso",
                      gameObject());
  audio->SetState("location", "forest");
  if (PlayForestAmbience* forest = forAmb.get()) forest->AmbToForest();
  Controll::Outside();
  RoomManager::ChangeRoom(RoomName(), toRoom);
}

}  // namespace game
