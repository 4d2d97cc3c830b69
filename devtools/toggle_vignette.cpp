/*
 * Flips a static flag of EffectCam and keeps no state of its own. ToggleV leaves the image to
 * Update, which repaints it from the flag.
 */
#include "devtools/toggle_vignette.h"

#include "devtools/toggle_look.h"
#include "engine/core/debug.h"
#include "engine/ui/image.h"
#include "framework/fade/effect_cam.h"

namespace game {

void ToggleVignette::ToggleV() {
  EffectCam::ToggledOn = !EffectCam::ToggledOn;
  engine::Debug::Log(EffectCam::ToggledOn ? "Vignette tint on" : "Vignette tint off");
}

void ToggleVignette::Update() { ShowToggleLook(image.get(), EffectCam::ToggledOn); }

}  // namespace game
