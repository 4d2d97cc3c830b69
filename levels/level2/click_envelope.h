#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/input/tap_colliders.h"
#include "interface/local_ui_show.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

// The envelope lying in the post office: a tap takes it through the item overlay;
// "02.GotLetter" is set once the overlay is done with it.
class ClickEnvelope : public TapUpCollider {
 public:
  LocalUIShow localUIShow;
  engine::Ref<engine::Transform> keyTransform;         // shifts as it is taken
  engine::Ref<engine::SpriteRenderer> spriteRenderer;  // brightens meanwhile

  void Awake() override;
  void TapReaction() override;
  void OnDisabled() override { taking_ = false; }

  engine::Routine KeyShift();

 private:
  bool taking_ = false;
};

}  // namespace game
