/*
 * Clones the template into a grid of dots and shows progress by swapping their sprites. Start and
 * ShowProgress both go through MakeDots, which does its work once, so either may come first.
 */
#include "levels/level3/progress_dots.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"

namespace game {

using namespace engine;

void ProgressDots::Start() { MakeDots(); }

void ProgressDots::MakeDots() {
  if (made_) return;
  made_ = true;
  GameObject* original = dotTemplate.get();
  if (!original) return;
  for (int j = 0; j < dotCount; ++j) {
    GameObject* dot = Instantiate(original, transform(), false);
    dot->SetName("Dot" + std::to_string(j));
    dot->SetActive(true);
    dots[j] = dot;
    spriteRenderers[j] = dot->GetComponent<SpriteRenderer>();
  }
  PosUpdate();
  // active starts out true, so this first call is not skipped and gives the dots their off sprite.
  EnableDisable(false);
}

void ProgressDots::PosUpdate() {
  for (int j = 0; j < dotCount; ++j) {
    GameObject* dot = dots[j].get();
    if (!dot) continue;
    // Column 0 lands at -spread.x, column 4 at 0 and column 8 at +spread.x; dot 9 starts the lower
    // row.
    const float x = (static_cast<float>(j % 9) * 0.125f - 0.5f) * 2 * spread.x;
    const float y = j < 9 ? spread.y : -spread.y;
    dot->transform()->SetLocalPosition({x, y, 0});
    dot->transform()->SetLocalScale({scale, scale, scale});
  }
}

void ProgressDots::EnableDisable(bool value) {
  if (!spriteRenderers[0].get() || active == value) return;
  active = value;
  for (auto& r : spriteRenderers) {
    if (SpriteRenderer* sr = r.get()) sr->sprite = value ? on : off;
  }
}

void ProgressDots::ShowProgress(int step) {
  MakeDots();
  if (step == -1) {
    EnableDisable(false);
    return;
  }
  EnableDisable(true);
  for (int i = 0; i < dotCount; ++i) {
    if (SpriteRenderer* sr = spriteRenderers[i].get()) sr->sprite = i < step ? on : off;
  }
}

}  // namespace game
