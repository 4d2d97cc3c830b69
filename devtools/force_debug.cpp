/*
 * Rewrites the text component on its own object every frame from two WindAndForce values; without
 * a text it does nothing.
 */
#include "devtools/force_debug.h"

#include <fmt/format.h>

#include "effects/wind_and_force.h"
#include "engine/ui/text.h"

namespace game {

void ForceDebug::Update() {
  if (engine::Text* text = GetComponent<engine::Text>()) {
    text->SetText(
        fmt::format("{:.4f}\n{:.2f}", WindAndForce::CurrentForce, WindAndForce::ClockAngle));
  }
}

}  // namespace game
