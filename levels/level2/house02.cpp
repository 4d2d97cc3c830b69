#include "levels/level2/house02.h"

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

void House02::Enter() {
  AudioManager* audio = AudioManager::Instance();
  audio->TriggerEvent(SisterSet::Brenna() ? "door_wood_enter_bre" : "door_wood_enter_iso",
                      gameObject());
  game::VerticalSwipeCam* swipe = VerticalSwipeCam.get();
  if (swipe) {
    swipe->SetEnabled(true);
    audio->TriggerEvent(SisterSet::Brenna() ? "amb_house_brenna" : "amb_house_isolde",
                        swipe->gameObject());
    audio->TriggerEvent("amb_rain_inside", swipe->gameObject());
    audio->SetRTPC("percentage", 1, swipe->gameObject());
  }
  audio->SetState("location", "house");
  TapCircles::LightAngle = 55;
  Controll::Inside();
  BackButton::Show([this] { Exit(Name::_02_Hub); }, 0, swipe);
}

void House02::Exit(Name toRoom) {
  AudioManager* audio = AudioManager::Instance();
  audio->TriggerEvent(SisterSet::Brenna() ? "door_wood_exit_bre" : "door_wood_exit_iso",
                      gameObject());
  audio->SetState("location", "forest");
  if (PlayForestAmbience* forest = forAmb.get()) forest->AmbToForest();
  Controll::Outside();
  RoomManager::ChangeRoom(RoomName(), toRoom);
}

void House02::FadedOut() {
  // The camera is shared with the hub: back to its start, and at rest.
  if (game::VerticalSwipeCam* swipe = VerticalSwipeCam.get()) {
    swipe->SetEditorPos(swipe->startingAtTop);
    swipe->SetEnabled(false);
  }
}

}  // namespace game
