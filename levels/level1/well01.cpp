#include "levels/level1/well01.h"

#include "engine/core/game_object.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/fade/effect_cam.h"
#include "framework/input/tap_circles.h"
#include "framework/rooms/room_manager.h"
#include "framework/sound/audio_manager.h"
#include "framework/sound/play_forest_ambience.h"
#include "interface/back_button.h"

namespace game {

void Well01::Enter() {
  AudioManager* audio = AudioManager::Instance();
  // One entry sound for both sisters: the splash is the same on either device.
  audio->TriggerEvent("well_enter_bre", gameObject());
  VerticalSwipeCam* swipe = verticalSwipeCam.get();
  engine::GameObject* ambience = swipe ? swipe->gameObject() : gameObject();
  audio->TriggerEvent("amb_underwater", ambience);
  // The well starts at the top of its range.
  audio->SetRTPC("percentage", 1, ambience);
  TapCircles::LightAngle = 0;
  EffectCam::SetGradientColor(engine::Color::black);
  EffectCam::SetGradientMultiply(true);
  BackButton::Show([this] { Exit(Name::_01_Hub); }, 270, swipe);
}

void Well01::Exit(Name toRoom) {
  AudioManager::Instance()->TriggerEvent("well_exit_bre", gameObject());
  if (PlayForestAmbience* forest = forAmb.get()) forest->AmbToForest();
  RoomManager::ChangeRoom(RoomName(), toRoom);
}

}  // namespace game
