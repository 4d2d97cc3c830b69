#include "devtools/debug_canvas_toggle.h"

#include "devtools/dev_keys.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"

namespace game {

using namespace engine;

void DebugCanvasToggle::Update() {
  if (!Input::GetKeyDown(DevKeys::DebugCanvas.key)) return;
  GameObject* c = canvas.get();
  if (!c) return;
  c->SetActive(!c->activeSelf());
  Debug::Log(c->activeSelf() ? "Debug canvas shown" : "Debug canvas hidden");
}

}  // namespace game
