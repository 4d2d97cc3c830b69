#include "levels/level1/clockshop01.h"

#include "engine/core/game_object.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/fade/effect_cam.h"
#include "framework/input/tap_circles.h"
#include "framework/rooms/room_manager.h"
#include "framework/sound/audio_manager.h"
#include "framework/sound/play_forest_ambience.h"
#include "interface/back_button.h"

namespace game {

void Clockshop01::Enter() {
  AudioManager* audio = AudioManager::Instance();
  audio->TriggerEvent("clock_shop_enter", gameObject());
  game::VerticalSwipeCam* swipe = VerticalSwipeCam.get();
  if (swipe) {
    // Enabling puts the camera at its start, the height "percentage" 0 stands for.
    swipe->SetEnabled(true);
    audio->TriggerEvent("amb_clockshop", swipe->gameObject());
    audio->SetRTPC("percentage", 0, swipe->gameObject());
  }
  TapCircles::LightAngle = -55;
  EffectCam::SetGradientColor(engine::Color::black);
  EffectCam::SetGradientMultiply(true);
  BackButton::Show([this] { Exit(Name::_01_Hub); }, 0, swipe);
}

void Clockshop01::Exit(Name toRoom) {
  // A clock shop's door sounds the same both ways.
  AudioManager::Instance()->TriggerEvent("clock_shop_enter", gameObject());
  if (PlayForestAmbience* forest = forAmb.get()) forest->AmbToForest();
  RoomManager::ChangeRoom(RoomName(), toRoom);
}

void Clockshop01::FadedOut() {
  // The camera is shared with the hub: it goes back to its start and rests there.
  if (game::VerticalSwipeCam* swipe = VerticalSwipeCam.get()) {
    swipe->SetEditorPos(swipe->startingAtTop);
    swipe->SetEnabled(false);
  }
}

}  // namespace game
