#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace game::DisplayCOLOR {

// Lays the whole palette out as labelled swatches on the canvas it sits on, in rows from
// the top left, so developers can pick colours by eye. Each enable lays them afresh at the
// current screen width.
class ShowCOLORs final : public engine::Component {
 public:
  static constexpr float kWidth = 135, kHeight = 45;  // pixels
  static constexpr float kStep = 140, kRowStep = 50, kMargin = 5;

  void OnEnable() override;

  // The swatches of the last lay-out, in palette order.
  const std::vector<engine::Ref<engine::GameObject>>& swatches() const { return swatches_; }

 private:
  std::vector<engine::Ref<engine::GameObject>> swatches_;
};

}  // namespace game::DisplayCOLOR
