#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace game {

// F8 shows the debug canvas when hidden and hides it when shown.
class DebugCanvasToggle : public engine::Component {
 public:
  engine::Ref<engine::GameObject> canvas;

  void Update() override;
};

}  // namespace game
