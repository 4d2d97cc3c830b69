/*
 * Flips one flag and passes it to the blend effects found, the object's own sprite if it has one,
 * and the button's image.
 */
#include "devtools/toggle_blend_lights.h"

#include "devtools/toggle_look.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/render/image_effects.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace game {

using namespace engine;

void ToggleBlendLights::ToggleLights() {
  on = !on;
  // Each effect takes the flag rather than inverting its own state, so mixed effects agree after
  // one press.
  for (BlendModeEffect* effect : FindObjectsOfType<BlendModeEffect>()) effect->SetEnabled(on);
  if (SpriteRenderer* sprite = GetComponent<SpriteRenderer>()) sprite->SetEnabled(on);
  ShowToggleLook(image.get(), on);
  Debug::Log(on ? "Blend lights on" : "Blend lights off");
}

}  // namespace game
