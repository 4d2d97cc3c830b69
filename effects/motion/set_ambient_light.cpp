/*
 * Applies its colour to the global render settings on each enable.
 */
#include "effects/motion/set_ambient_light.h"

#include "engine/render/render_state.h"

namespace game {

void SetAmbientLight::OnEnable() { engine::RenderSettings::SetAmbientLight(color); }

}  // namespace game
