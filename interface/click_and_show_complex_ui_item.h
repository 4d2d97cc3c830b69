#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "interface/ui_item_display.h"

namespace engine {
class Collider;
}

namespace game {

// Shows a complex item full screen on a release over its own collider that follows a
// press on it.
class ClickAndShowComplexUIItem : public engine::Component {
 public:
  engine::Ref<UIItemDisplay::Complex_UIItem> item;  // empty: the item on this object
  engine::Ref<engine::Collider> coll;               // empty: this object's collider
  bool startedClickOnItem = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnTappedCollider(engine::Collider* collider, bool tapStart);
};

}  // namespace game
