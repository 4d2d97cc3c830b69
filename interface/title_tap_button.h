#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
}

namespace game {

// Base of the title's tap buttons: a press on the own collider, reported by the input
// service, arms the button; the next release of the pointer, wherever it happens, runs
// TapAction when the pointer stayed within 15 pixels of the press.
class TitleTapButton : public engine::Component {
 public:
  static constexpr float kTapPixels = 15;

  bool isActive = false;                // a press on col is pending
  engine::Vector3 mouseDownPosition{};  // the pointer at the press, pixels
  engine::Ref<engine::Collider> col;    // the own object's, taken when enabled

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void Controll_onTappedCollider(engine::Collider* collider, bool tapStart);

 protected:
  virtual void TapAction() = 0;
};

}  // namespace game
