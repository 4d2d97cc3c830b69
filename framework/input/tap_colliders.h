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

// The core of the tap bases: while enabled it listens to the input service for taps on its
// collider (the object's own when none is set) and passes on the press and, after a press
// on the collider, the release.
class TapColliderCore : public engine::Component {
 public:
  engine::Ref<engine::Collider> myCollider;  // empty: the object's own collider
  bool clickHasStartedOnCollider = false;    // kept by the bases that wait for a release

  virtual void OnEnabled() {}
  virtual void OnDisabled() {}

  void OnEnable() override;
  void OnDisable() override;
  void Controll_onTappedCollider(engine::Collider* collider, bool tapStart);
  void Controll_onTapUp() { clickHasStartedOnCollider = false; }

 protected:
  // A base that waits for the release also hears every tap's end, to forget a press.
  explicit TapColliderCore(bool waitsForRelease) : waitsForRelease_(waitsForRelease) {}

  virtual void TapStarted() {}
  virtual void TapEnded() {}

 private:
  bool waitsForRelease_;
};

// Tap reaction on press and on release over the component's own 3D collider.
class TapCollider : public TapColliderCore {
 public:
  TapCollider() : TapColliderCore(true) {}

  // up is false on the press, true on a release after a press on the collider.
  virtual void TapReaction(bool up) = 0;

 protected:
  void TapStarted() override { TapReaction(false); }
  void TapEnded() override { TapReaction(true); }
};

// Tap reaction on a release that follows a press on the same collider.
class TapUpCollider : public TapColliderCore {
 public:
  TapUpCollider() : TapColliderCore(true) {}

  virtual void TapReaction() = 0;

 protected:
  void TapEnded() override { TapReaction(); }
};

// Tap reaction on the press alone.
class TapDownCollider : public TapColliderCore {
 public:
  TapDownCollider() : TapColliderCore(false) {}

  virtual void TapReaction() = 0;

 protected:
  void TapStarted() override { TapReaction(); }
};

}  // namespace game
