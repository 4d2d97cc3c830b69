/*
 * Finds the scene's EffectCam anew on each call and hands its camera to the given canvas.
 */
#include "interface/ui_canvas_camera.h"

#include "engine/camera/camera.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "framework/fade/effect_cam.h"

namespace game {

using namespace engine;

void DrawThroughEffectCamera(Canvas* canvas, const Component& owner, WarnOnce& said) {
  if (!canvas) return;
  EffectCam* effectCam = FindObjectOfType<EffectCam>();
  // An EffectCam with an empty cam counts as no camera, so both cases end in the same warning.
  Camera* cam = effectCam ? effectCam->cam.get() : nullptr;
  if (!cam) {
    said.Warn("{0} '{1}': no effect camera to draw through; the canvas is left as it is",
              owner.TypeName(), owner.gameObject()->name());
    return;
  }
  canvas->worldCamera = cam;
  canvas->overrideSorting = true;
}

}  // namespace game
