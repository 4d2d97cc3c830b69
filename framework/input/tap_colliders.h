#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Collider;
}

namespace game {

// The shape of a tap handler; nothing implements it.
class ITapCollider {
 public:
  virtual ~ITapCollider() = default;
  virtual void Tap(engine::Collider* collider, bool tapStart) = 0;
};

// Tap reaction on press and on release over the component's own 3D collider.
class TapCollider : public engine::Component {
 public:
  engine::Ref<engine::Collider> myCollider;  // empty: the object's own collider
  bool clickHasStartedOnCollider = false;

  // up is false on the press, true on a release after a press on the collider.
  virtual void TapReaction(bool up) = 0;
  virtual void OnEnabled() {}
  virtual void OnDisabled() {}

  void OnEnable() override;
  void OnDisable() override;
  void Controll_onTappedCollider(engine::Collider* collider, bool tapStart);
  void Controll_onTapUp() { clickHasStartedOnCollider = false; }
};

// Tap reaction on a release that follows a press on the same collider.
class TapUpCollider : public engine::Component {
 public:
  engine::Ref<engine::Collider> myCollider;
  bool clickHasStartedOnCollider = false;

  virtual void TapReaction() = 0;
  virtual void OnEnabled() {}
  virtual void OnDisabled() {}

  void OnEnable() override;
  void OnDisable() override;
  void Controll_onTappedCollider(engine::Collider* collider, bool tapStart);
  void Controll_onTapUp() { clickHasStartedOnCollider = false; }
};

// Tap reaction on the press alone.
class TapDownCollider : public engine::Component {
 public:
  engine::Ref<engine::Collider> myCollider;

  virtual void TapReaction() = 0;
  virtual void OnEnabled() {}
  virtual void OnDisabled() {}

  void OnEnable() override;
  void OnDisable() override;
  void Controll_onTappedCollider(engine::Collider* collider, bool tapStart);
};

}  // namespace game
