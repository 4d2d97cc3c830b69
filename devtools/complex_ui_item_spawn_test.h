#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "interface/ui_item_display.h"

namespace game {

// In the editor, I shows its full-screen item, without calls.
class ComplexUiItemSpawnTest : public engine::Component {
 public:
  engine::Ref<UIItemDisplay::Complex_UIItem> item;

  void Update() override;
};

}  // namespace game
