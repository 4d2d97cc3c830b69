#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class RectTransform;
}

namespace game {

// The row of carried items at the screen's edge in levels 1 and 2: the clock shop's
// secret key, the post office's envelope and the ticket booth's button, laid out right
// to left while each is owned and not yet used.
class Inventory : public engine::Component {
 public:
  // Scene values: the icons, inactive in the scene at start.
  engine::Ref<engine::RectTransform> key;
  engine::Ref<engine::RectTransform> envelope;
  engine::Ref<engine::RectTransform> button;

  // What is shown now.
  bool haveKey = false;
  bool haveEnvelope = false;
  bool haveButton = false;
  // Canvas units, from the icons' scale at creation.
  float keyWidth = 0;
  float envelopeWidth = 0;

  void Awake() override;
  void Update() override;

 private:
  void Layout();
};

}  // namespace game
