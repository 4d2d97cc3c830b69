/*
 * Steps a blend-mode effect through its render modes; an effect assigned before Awake is kept.
 */
#include "devtools/blend_mode_test_switch_blend_mode.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/render/image_effects.h"

namespace game {

using namespace engine;

void BlendModeTest_SwitchBlendMode::Awake() {
  if (!effect) effect = GetComponent<BlendModeEffect>();
}

void BlendModeTest_SwitchBlendMode::Toggle() {
  BlendModeEffect* e = effect.get();
  if (!e) return;
  // The remainder wraps the last mode to the first: with four modes, 3 becomes 0.
  e->SetBlendMode(e->blendMode(), (e->renderMode() + 1) % BlendModeEffect::kRenderModeCount);
  Debug::Log("{0}: render mode {1}", e->gameObject()->name(), e->renderMode());
}

}  // namespace game
