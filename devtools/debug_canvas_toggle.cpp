/*
 * Flips the assigned canvas object between active and inactive on a key press; with no canvas set,
 * the press does nothing.
 */
#include "devtools/debug_canvas_toggle.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "framework/input/developer_keys.h"

namespace game {

using namespace engine;

void DebugCanvasToggle::Update() {
  if (!Input::GetKeyDown(DeveloperKeys::Of(DevKey::ToggleDebugCanvas))) return;
  GameObject* c = canvas.get();
  if (!c) return;
  c->SetActive(!c->activeSelf());
  // Read after the switch, so the log names the new state.
  Debug::Log(c->activeSelf() ? "Debug canvas shown" : "Debug canvas hidden");
}

}  // namespace game
