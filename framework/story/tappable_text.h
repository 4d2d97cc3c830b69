#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
class GameObject;
class Typeset;
}  // namespace engine

namespace game {

// Base of the story's tappable texts: a press on the object's own collider and a release
// less than 30 pixels from it run the text's action; the text grows while the pointer
// is over the collider.
class TappableText : public engine::Component {
 public:
  static constexpr float kTapSlop = 30;  // pixels from the press at which a drag cancels

  engine::Ref<engine::GameObject> colObj;  // carries the text that is shown and resized
  engine::Ref<engine::Typeset> m_Text;     // on colObj, found when enabled
  float fontSizeEnter = 0;                 // points, while hovered
  float fontSizeExit = 0;                  // points, otherwise
  engine::Ref<engine::Collider> col;       // on this object, found when enabled
  bool isActive = false;                   // a press on col is held
  engine::Vector3 mouseDownPosition{};     // pixels, at that press

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnMouseOver() override;
  void OnMouseExit() override;

 protected:
  virtual void Tapped() = 0;

 private:
  void Controll_onTappedCollider(engine::Collider* collider, bool tapStart);
  void SetSize(float size);
};

}  // namespace game
