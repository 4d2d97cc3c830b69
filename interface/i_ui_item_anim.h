#pragma once

namespace game {

// The own behaviour of a complex full-screen item (a book's pages, a running clock),
// which the item display asks before it puts the item away.
class IUiItemAnim {
 public:
  virtual ~IUiItemAnim() = default;
  // A tap-up or a swipe may put the item away.
  virtual bool AnimationDone() const = 0;
  // Asked on a press on the item; may act on the press (turn a page) and refuse.
  virtual bool ClickedCanFade() = 0;
  // Asked on a press or release that hit no UI.
  virtual bool NotClickedCanFade() = 0;
  // The display's fade, 0 hidden to 1 shown.
  virtual void SetVisibility(float vis) = 0;
};

}  // namespace game
