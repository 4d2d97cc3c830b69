#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/core/warn_once.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// Lets one sprite shift its computed order, follow its own position every frame (in
// the hubs only), or take the room's fixed order inside rooms.
class SpriteSortHelp : public engine::Component {
 public:
  int orderOffset = 0;  // added to the computed order
  // Recompute the order late in every frame. Cleared for good when the helper is first
  // enabled outside a hub.
  bool update = false;
  engine::Ref<engine::SpriteRenderer> sR;  // its own, taken when created

  // Adds orderOffset to the sprite's current order.
  void AdjustSortOrder();
  // The order of its own position plus orderOffset.
  void ForceSort();

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  // The own sprite renderer, looked up when not yet known; warns once when absent.
  engine::SpriteRenderer* Renderer();
  WarnOnce warnedRenderer_;
};

}  // namespace game
