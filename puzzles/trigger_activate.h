#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class TextManager;

// A found-text zone: the first thing to enter it shows object2 and counts one text to its
// TextManager; 0.1 s later object3 takes object2's place and the zones trigger1 and
// trigger2 (this one among them, as a scene sets it) are removed. It counts once, even
// when more enter before it is gone.
class TriggerActivate : public engine::Component {
 public:
  static constexpr float kSwapAfter = 0.1f;  // seconds

  // Scene values.
  engine::Ref<engine::GameObject> object2;
  engine::Ref<engine::GameObject> object3;
  engine::Ref<engine::GameObject> trigger1;
  engine::Ref<engine::GameObject> trigger2;
  engine::Ref<TextManager> textScript;

  void OnTriggerEnter(engine::Collider* other) override;

 private:
  engine::Routine Swap();
  bool used_ = false;
};

}  // namespace game
