#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace game {

// A prop that removes its whole object half a second after it enters the scene.
class DestroyMe : public engine::Component {
 public:
  static constexpr float kSeconds = 0.5f;

  void Start() override;

 private:
  engine::Routine DestroyLater();
};

}  // namespace game
