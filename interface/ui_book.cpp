/*
 * Shows one double page at a time and turns it when a press falls on a page. ClickedCanFade tests
 * the pointer against both page areas and calls TurnPage, which moves spreadIndex and lets
 * ShowSpread switch the objects. The index is not reset on enable, so the same book opens again
 * where it was left.
 */
#include "interface/ui_book.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/camera.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "framework/sound/audio_manager.h"
#include "interface/ui_canvas_camera.h"

namespace game {

using namespace engine;

void UIBook::OnEnable() {
  DrawThroughEffectCamera(canvas.get(), *this, saidNoCamera_);
  ShowSpread(spreadIndex);
}

void UIBook::ShowSpread(int spread) {
  const int count = static_cast<int>(spreads.size());
  for (int i = 0; i < count; ++i) {
    if (GameObject* s = spreads[static_cast<std::size_t>(i)].get()) s->SetActive(i == spread);
  }
  if (GameObject* a = leftArrow.get()) a->SetActive(spread > 0);
  if (GameObject* a = rightArrow.get()) a->SetActive(spread < count - 1);
}

void UIBook::TurnPage(bool left) {
  const int count = static_cast<int>(spreads.size());
  // Needed before the clamp, whose upper bound would be -1, below its lower bound.
  if (count == 0) return;
  // With 3 spreads, a step right from index 2 gives 3, clamped back to 2, and the next line
  // returns before the sound.
  const int next = std::clamp(spreadIndex + (left ? -1 : 1), 0, count - 1);
  if (next == spreadIndex) return;
  spreadIndex = next;
  ShowSpread(spreadIndex);
  AudioManager::Instance()->TriggerEvent("cs_turn_book_page", gameObject());
}

bool UIBook::ClickedCanFade() {
  RectTransform* left = leftPage.get();
  if (!left) {
    saidNoPage_.Warn("UIBook '{0}': no leftPage set; no page turns", gameObject()->name());
    return false;
  }
  Vector2 size = left->rect().size();
  // Half extents, made positive because a rect's size can be negative: a 400 by 600 page gives
  // (200, 300).
  Vector2 h(std::abs(size.x) * 0.5f, std::abs(size.y) * 0.5f);
  if (PointerOn(left, h)) TurnPage(true);
  if (PointerOn(rightPage.get(), h)) TurnPage(false);
  return false;
}

bool UIBook::PointerOn(RectTransform* page, Vector2 h) const {
  if (!page) return false;
  Vector3 p = Input::mousePosition();
  // The pages are cast through the camera of the canvas they are drawn on (none for an
  // overlay, whose units are pixels).
  Canvas* c = page->GetComponentInParent<Canvas>();
  Camera* cam = c && c->rootCanvas() ? c->rootCanvas()->eventCamera() : nullptr;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(page, Vector2(p.x, p.y), cam,
                                                                local)) {
    return false;
  }
  // The local point is measured from the page's pivot, so the test fits the page only when the
  // pivot is at its centre. With h = (200, 300), (150, -290) hits and (210, 0) misses.
  return std::abs(local.x) <= h.x && std::abs(local.y) <= h.y;
}

}  // namespace game
