#pragma once

#include <string>

#include "engine/core/ref.h"
#include "framework/core/warn_once.h"
#include "interface/i_ui_item_anim.h"
#include "interface/ui_item.h"
#include "interface/ui_item_display.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// A full-screen item made once from an object template and kept under the display for
// the rest of the scene; its own behaviour (a book's pages, a running clock) answers
// through the IUiItemAnim on the copy. Without one it closes on a press on it, a tap-up
// and a swipe, never on a press beside it.
class UIItemDisplay::Complex_UIItem : public UIItem {
 public:
  // Scene values: the template, as an object to copy (one the scene keeps hidden) or else
  // a registered template's name. Its child "ScaleInfo" (else its first child) gives the tap area's
  // size by its local scale.
  engine::Ref<engine::GameObject> prefab;
  std::string templateName;

  engine::Ref<engine::GameObject> instance;  // made on the first show
  engine::Ref<IUiItemAnim> anim;             // found on the instance; may be empty

  // Copies the template under parent keeping its local pose and leaves the copy hidden.
  // Without a template, warns once and makes nothing.
  void CreateInstance(engine::Transform* parent);

  void SetActive(bool active) override;
  void SetVisibility(float vis) override;
  bool ClickedCanFade() override;
  bool NotClickedCanFade() override;
  bool ReadyToClickAway() const override;
  engine::Vector2 GetSize() const override;

 private:
  WarnOnce saidNoTemplate_;
  mutable WarnOnce saidNoScaleInfo_;
};

}  // namespace game
