#include "levels/level1/clockshop01.h"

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
  audio->TriggerEvent("amb_clockshop", gameObject());
  TapCircles::LightAngle = -55;
  EffectCam::SetGradientColor(engine::Color::black);
  EffectCam::SetGradientMultiply(true);
  BackButton::Show([this] { Exit(Name::_01_Hub); }, 0, nullptr);
}

void Clockshop01::Exit(Name toRoom) {
  // A clock shop's door sounds the same both ways.
  AudioManager::Instance()->TriggerEvent("clock_shop_enter", gameObject());
  if (PlayForestAmbience* forest = forAmb.get()) forest->AmbToForest();
  RoomManager::ChangeRoom(RoomName(), toRoom);
}

}  // namespace game
