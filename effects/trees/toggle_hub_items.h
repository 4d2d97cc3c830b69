#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Image;
}

namespace game {

// Developer button that hides and shows a hub's trees and segments; in the editor the
// choice is kept in the preference "Editor_HubItems" (0 shown, 1 hidden).
class ToggleHubItems : public engine::Component {
 public:
  static constexpr const char* kPrefKey = "Editor_HubItems";

  engine::Ref<engine::Image> image;  // white while shown, grey while hidden; may be empty
  static inline bool show = true;    // hub segments and trees are shown

  // Bound to the button.
  void Toggle();

  void Awake() override;

 private:
  void Apply();
};

}  // namespace game
