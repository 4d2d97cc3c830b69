#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "interface/ui_item_display.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

// The letter in the world: a press on it opens its full-screen view; once the key has
// been taken the world shows the opened letter, swapped as the view starts to fade out.
class UI_LetterTrigger : public engine::Component {
 public:
  engine::Ref<UIItemDisplay::Complex_UIItem> item;
  engine::Ref<engine::Collider> coll;
  engine::Ref<engine::GameObject> closed;
  engine::Ref<engine::GameObject> open;

  void SwapLetters();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
