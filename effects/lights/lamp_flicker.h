#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
}

namespace game {

// A lamp that goes out for a moment now and then: on for 0.2 to 5 s, off for 0.05 to
// 0.3 s, for as long as it is enabled. Switched off while out, it leaves the light on.
class LampFlicker : public engine::Component {
 public:
  engine::Ref<engine::GameObject> light;  // switched off and on

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Flicker();
  void SetLight(bool on);
};

}  // namespace game
