/*
 * Each enable passes the canvas and the warn-once flag to DrawThroughEffectCamera.
 */
#include "interface/ui_newspaper.h"

#include "engine/ui/canvas.h"
#include "interface/ui_canvas_camera.h"

namespace game {

void UI_Newspaper::OnEnable() { DrawThroughEffectCamera(canvas.get(), *this, saidNoCamera_); }

}  // namespace game
