#include "levels/level1/house01.h"

#include "framework/core/sister_set.h"
#include "framework/fade/effect_cam.h"
#include "framework/input/controll.h"
#include "framework/input/tap_circles.h"
#include "framework/rooms/room_manager.h"
#include "framework/sound/audio_manager.h"
#include "framework/sound/play_forest_ambience.h"
#include "interface/back_button.h"

namespace game {

void House01::Enter() {
  const bool brenna = SisterSet::Brenna();
  AudioManager* audio = AudioManager::Instance();
  audio->TriggerEvent(brenna ? "door_wood_enter_bre" : "door_wood_enter_iso", gameObject());
  audio->TriggerEvent(brenna ? "amb_house_brenna" : "amb_house_isolde", gameObject());
  TapCircles::LightAngle = 55;
  EffectCam::SetGradientColor(engine::Color::black);
  EffectCam::SetGradientMultiply(true);
  Controll::Inside();
  BackButton::Show([this] { Exit(Name::_01_Hub); }, 0, nullptr);
}

void House01::Exit(Name toRoom) {
  AudioManager::Instance()->TriggerEvent(
      SisterSet::Brenna() ? "door_wood_exit_bre" : "door_wood_exit_iso", gameObject());
  if (PlayForestAmbience* forest = forAmb.get()) forest->AmbToForest();
  Controll::Outside();
  RoomManager::ChangeRoom(RoomName(), toRoom);
}

}  // namespace game
