/*
 * Finds the anti-aliasing effect on the first press that needs it, keeps it for later presses, and
 * inverts its enabled state.
 */
#include "devtools/toggle_fxaa.h"

#include "devtools/toggle_look.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/render/image_effects.h"
#include "engine/ui/image.h"
#include "framework/fade/effect_cam.h"

namespace game {

using namespace engine;

void ToggleFXAA::ToggleEffect() {
  if (!fxaa) {
    if (EffectCam* effectCam = EffectCam::Inst()) fxaa = effectCam->fxaa;
    // Reached both without an effect camera and when that camera's own reference is empty.
    if (!fxaa) fxaa = FindObjectOfType<AntiAliasing>();
  }
  AntiAliasing* effect = fxaa.get();
  // With no effect there is no state to show, so the image keeps its colour.
  if (!effect) {
    Debug::LogWarning("{0}: no anti-aliasing to switch", gameObject()->name());
    return;
  }
  const bool was = effect->enabled();
  effect->SetEnabled(!was);
  ShowToggleLook(image.get(), !was);
  Debug::Log(was ? "FXAA off" : "FXAA on");
}

}  // namespace game
