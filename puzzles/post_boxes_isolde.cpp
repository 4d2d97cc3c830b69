/*
 * Enables the VerticalSwipeCam found on vertCam's object; an unset reference and an object without
 * that component end in the same warning.
 */
#include "puzzles/post_boxes_isolde.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "framework/cameras/vertical_swipe_cam.h"

namespace game {

using namespace engine;

void PostBoxesIsolde::Awake() {
  GameObject* cam = vertCam.get();
  VerticalSwipeCam* swipe = cam ? cam->GetComponent<VerticalSwipeCam>() : nullptr;
  if (!swipe) {
    Debug::LogWarning("PostBoxesIsolde on {0}: no VerticalSwipeCam to switch on",
                      gameObject()->name());
    return;
  }
  swipe->SetEnabled(true);
}

}  // namespace game
