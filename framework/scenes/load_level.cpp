/*
 * Turns a press and release on one collider into a sister choice. The base class follows the
 * pointer each frame and passes OnTapped true for "Player1" or false for "Player2". The subclasses
 * decide how the load begins: one waits four seconds first, the other hands over to the screen
 * manager.
 */
#include "framework/scenes/load_level.h"

#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "framework/input/controll.h"
#include "framework/scenes/scene_loading.h"
#include "framework/scenes/screen_manager.h"

namespace game {

using namespace engine;

void SceneTapTarget::Update() {
  if (Input::GetMouseButtonDown(0) && !isActive) {
    Camera* cam = Camera::main();
    RaycastHit hit;
    if (cam && Physics::Raycast(cam->ScreenPointToRay(Input::mousePosition()), hit) &&
        hit.collider != nullptr && hit.collider->gameObject() == gameObject()) {
      isActive = true;
      mouseDownPosition = Input::mousePosition();
    }
  }
  // Not an else branch, so a press and release reported in the same frame still make a tap.
  if (Input::GetMouseButtonUp(0) && isActive) {
    // Cleared before the distance test, so a drag also frees the target for the next press.
    isActive = false;
    if (!Controll::FingerMoved(mouseDownPosition, 15)) {
      if (CompareTag("Player1")) {
        OnTapped(true);
      } else if (CompareTag("Player2")) {
        OnTapped(false);
      }
    }
  }
}

Routine LoadLevel::LoadBrenna() {
  co_await WaitForSeconds(4);
  SceneLoading::Load("VornBrenna");
}

Routine LoadLevel::LoadIsolde() {
  co_await WaitForSeconds(4);
  SceneLoading::Load("VarnIsolde");
}

void LoadLevel::OnTapped(bool firstSister) {
  // An unset notice is skipped and the load still starts.
  if (GameObject* shown = (firstSister ? loadP1 : loadP2).get()) shown->SetActive(true);
  if (firstSister) {
    LoadLevelBrenna();
  } else {
    LoadLevelIsolde();
  }
}

void LoadLoadingScene::OnTapped(bool firstSister) {
  ScreenManager* manager = load.get();
  if (!manager) return;
  if (firstSister) {
    manager->BeginBrenna();
  } else {
    manager->BeginIsolde();
  }
}

}  // namespace game
