#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "framework/core/horvik_singleton.h"

namespace game {

// The button that leaves a room back to where it was entered from.
class BackButton : public HorvikSingleton<BackButton> {
 public:
  static inline bool TriggeredButton = false;

  // A camera that says whether the back button shows at its current place.
  class IVisibleButton {
   public:
    virtual ~IVisibleButton() = default;
    virtual bool ButtonVisible() const = 0;
  };

  // What a press runs, the button's angle in degrees and the component whose object
  // shows the button (may be empty). Set by Show until the button's own Part fills in
  // the showing.
  std::function<void()> exitAction;
  float angle = 0;
  engine::Ref<engine::Component> visibleButton;

  // Offers the room's way out; nothing when the scene has no back button.
  static void Show(std::function<void()> exitAction, float angle, engine::Component* visibleButton);
};

}  // namespace game
