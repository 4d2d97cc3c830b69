#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/math/vector2.h"
#include "framework/fade/fade_group.h"

namespace game {

// A picture that the full-screen item display shows over the room: its poses on screen,
// the sound it starts with and the world objects it stands for. A plain sprite
// (UIItemDisplay::Item) or an object made from a template (UIItemDisplay::Complex_UIItem).
class UIItem : public engine::Component {
 public:
  // Pose of the display's animated holder on the canvas.
  struct ItemPose {
    engine::Vector2 pos{};  // anchored position, canvas units
    float rot = 0;          // degrees about z
    float scale = 1;        // uniform
  };

  ItemPose InPose;      // shown
  ItemPose OutPose;     // put away (off the screen, as a rule)
  std::string soundID;  // posted when the item starts to show; empty: none
  FadeGroup hideThis;   // faded out of the world while the item shows; may be empty

  virtual void SetActive(bool active) = 0;
  // vis 0 hidden to 1 shown. The world objects are gone once the item is a quarter visible.
  virtual void SetVisibility(float vis) = 0;
  // A press on the item may put it away.
  virtual bool ClickedCanFade() { return true; }
  // A press or release beside the item (on no UI) may put it away.
  virtual bool NotClickedCanFade() { return false; }
  // A tap-up or a swipe may put it away.
  virtual bool ReadyToClickAway() const = 0;
  // The size of the item's tap area on the canvas.
  virtual engine::Vector2 GetSize() const = 0;

  // An item is shown full screen or in the inspection overlay.
  static bool AnyItemVisible();
  // False while an item is in the inspection overlay or a full-screen item may not yet
  // be put away.
  static bool SwipingAllowed();

 protected:
  // hideThis at 1 - clamp01(4 x vis).
  void FadeWorldObjects(float vis) const;
};

}  // namespace game
