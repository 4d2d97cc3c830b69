/*
 * Shows the paper's complex item from TapReaction; Awake fills an empty reference from the own
 * object, and with none found a tap does nothing.
 */
#include "interface/drag_paper.h"

#include "engine/core/debug.h"
#include "interface/complex_ui_item.h"

namespace game {

using namespace engine;

void DragPaper::Awake() {
  if (!item) item = GetComponent<UIItemDisplay::Complex_UIItem>();
  if (!item) Debug::LogWarning("DragPaper '{0}': no item; taps show nothing", gameObject()->name());
}

void DragPaper::TapReaction() {
  if (UIItemDisplay::Complex_UIItem* it = item.get()) UIItemDisplay::Show(it);
}

}  // namespace game
