#pragma once

#include "engine/core/ref.h"
#include "framework/input/tap_colliders.h"
#include "interface/ui_item_display.h"

namespace game {

// A paper in the room that opens its complex item full screen on a tap-up.
class DragPaper : public TapUpCollider {
 public:
  engine::Ref<UIItemDisplay::Complex_UIItem> item;  // empty: the item on this object

  void Awake() override;
  void TapReaction() override;
};

}  // namespace game
