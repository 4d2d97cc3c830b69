#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "interface/ui_item_display.h"

namespace engine {
class Collider;
}

namespace game {

// Shows a sprite item full screen on a release over its own collider.
class ClickAndShowUIItem : public engine::Component {
 public:
  engine::Ref<UIItemDisplay::Item> uiItem;  // empty: the item on this object
  engine::Ref<engine::Collider> coll;       // empty: this object's collider

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnTappedCollider(engine::Collider* collider, bool tapStart);
};

}  // namespace game
