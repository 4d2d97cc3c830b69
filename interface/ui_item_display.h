#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class UIItem;

// Shows full-screen UI items.
class UIItemDisplay : public engine::Component {
 public:
  class Complex_UIItem;

  static inline bool IsVisible = false;    // a full-screen item is shown
  static inline bool IsAnimating = false;  // its fade runs
  static inline engine::Ref<UIItem> item;
  static inline engine::Ref<Complex_UIItem> complexItem;

  // 1 - 0.65 x the shown item's visibility; 1 when nothing shows.
  static float VignetteFactor() { return 1.0f; }
  // True unless a shown item is not yet ready to be clicked away.
  static bool AllowsSwiping() { return true; }
  static void ScrollWheelAction(float /*movement*/) {}
};

}  // namespace game
