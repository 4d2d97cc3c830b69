/*
 * Turns the pointer's state into bubbles: a press starts the emitter and the sound, holding moves
 * this object under the finger, and a release stops both.
 */
#include "levels/level1/well_bubbles.h"

#include "effects/motion/play_pause.h"
#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "framework/sound/audio_manager.h"

namespace game {

using namespace engine;

void WellBubbles::OnEnable() {
  // Keeps the emitter quiet until the first press.
  if (PlayPause* p = playPause.get()) p->Pause();
}

void WellBubbles::Update() {
  PlayPause* emission = playPause.get();
  if (Input::GetMouseButtonDown(0)) {
    if (emission) emission->Play();
    AudioManager::Instance()->TriggerEvent("well_bubbles_start", gameObject());
  }
  if (Input::GetMouseButton(0)) {
    if (const Camera* cam = Camera::main()) {
      const GameObject* emitter = bubbles.get();
      const float z = (emitter ? emitter->transform() : transform())->position().z;
      const Vector3 pointer = Input::mousePosition();
      // ScreenToWorldPoint takes z as a distance from the camera, so with the emitter at z 5 and
      // the camera at z -10 the point lies 15 units away.
      mousePos = Vector3(pointer.x, pointer.y, z - cam->transform()->position().z);
      transform()->SetPosition(cam->ScreenToWorldPoint(mousePos));
    }
  }
  if (Input::GetMouseButtonUp(0)) {
    if (emission) emission->Pause();
    AudioManager::Instance()->TriggerEvent("well_bubbles_stop", gameObject());
  }
}

}  // namespace game
