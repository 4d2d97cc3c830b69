#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Camera;
class Collider;
class SpriteRenderer;
}  // namespace engine

namespace game {

class DragHorizontalInBuildings;

// Squashes its object along the tap curves when a tap is released on it.
class TapAnim : public engine::Component {
 public:
  std::string sound;  // posted on a tap
  engine::Ref<engine::Collider> coll;
  engine::Vector3 scale{1, 1, 1};  // its local scale when created
  int tap = 0;                     // number of the latest animation started

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnTapped(engine::Collider* collider, bool tapStart);
  engine::Routine Animate();
};

// Base of the components that remember a press on their collider and judge the release
// themselves every frame, whatever the input service made of the press.
class PressAndRelease : public engine::Component {
 public:
  bool isActive = false;
  engine::Vector3 mouseDownPosition{};
  engine::Ref<engine::Collider> col;

  void Update() override;

 protected:
  void Subscribe();
  void Unsubscribe();
  virtual void React() = 0;
  // Runs every frame before the release test; false skips the test.
  virtual bool BeforeRelease() { return true; }
};

// Posts its sound when its collider is tapped.
class TapToPlaySound : public PressAndRelease {
 public:
  std::string sound;
  void Awake() override;
  void OnDestroy() override { Unsubscribe(); }

 protected:
  void React() override;
};

// Posts "stop_all" when its collider is tapped.
class StopALL : public PressAndRelease {
 public:
  void OnEnable() override;
  void OnDisable() override { Unsubscribe(); }

 protected:
  void React() override;
};

// Nudges a building sideways and back when tapped, until it has been dragged open.
class ClickFeedbackSlide : public PressAndRelease {
 public:
  float duration = 0.2f;  // seconds of each half of the nudge
  engine::Ref<DragHorizontalInBuildings> dragScript;
  float open = 0;  // the drag's opening at which the building counts as untouched
  engine::Vector3 fromAnchor{};
  engine::Vector3 toAnchor{};
  bool movedIt = false;

  void OnEnable() override;
  void OnDisable() override { Unsubscribe(); }

 protected:
  void React() override;
  bool BeforeRelease() override;

 private:
  engine::Routine Nudge();
};

}  // namespace game
