/*
 * Changes the blend mode and render mode together or not at all, because the range check comes
 * before either field is written.
 */
#include "engine/render/image_effects.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"

namespace engine {

void BlendModeEffect::SetBlendMode(BlendMode mode, int renderMode) {
  if (renderMode < 0 || renderMode >= kRenderModeCount) {
    Debug::LogError("BlendModeEffect on '{0}': render mode {1} is not 0..3; kept {2}",
                    gameObject()->name(), renderMode, renderMode_);
    return;
  }
  blendMode_ = mode;
  renderMode_ = renderMode;
}

}  // namespace engine
