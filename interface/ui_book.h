#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/core/warn_once.h"
#include "framework/fade/fade_group.h"
#include "interface/i_ui_item_anim.h"

namespace engine {
class Canvas;
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

// A full-screen book: a press on its left or right page turns one double page, a tap
// beside it puts it away. Sits on a complex item's template.
class UIBook : public engine::Component, public IUiItemAnim {
 public:
  engine::Ref<engine::Canvas> canvas;                    // drawn through the effect camera
  std::vector<engine::Ref<engine::GameObject>> spreads;  // one per double page
  engine::Ref<engine::RectTransform> leftPage;  // tap areas; the left one's size serves both
  engine::Ref<engine::RectTransform> rightPage;
  engine::Ref<engine::GameObject> leftArrow;
  engine::Ref<engine::GameObject> rightArrow;
  int spreadIndex = 0;
  FadeGroup fadeGroup;

  // Only the spread of that index shows; the arrows show where there is a page to turn to.
  void ShowSpread(int spread);
  // One spread back (left) or on; at either end nothing turns and nothing sounds.
  void TurnPage(bool left);

  bool AnimationDone() const override { return true; }
  // Turns the page under the pointer and never lets the press put the book away.
  bool ClickedCanFade() override;
  bool NotClickedCanFade() override { return true; }
  void SetVisibility(float vis) override { fadeGroup.SetVisibility(vis); }

  void OnEnable() override;

 private:
  bool PointerOn(engine::RectTransform* page, engine::Vector2 halfSize) const;
  WarnOnce saidNoCamera_;
  WarnOnce saidNoPage_;
};

}  // namespace game
