#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class DragHorizontal;

// The well's sliding lid as a tap target: a tap (a release within 15 pixels) makes it
// wiggle between two anchors, until it has been slid past a quarter of its range.
class ClickWellLid : public engine::Component {
 public:
  static constexpr float kTapPixels = 15;
  static constexpr float kMovedOpening = 0.25f;  // the slide's opening past which it is inert

  engine::Ref<engine::GameObject> fromAnchor;  // the wiggle's ends, read when it starts
  engine::Ref<engine::GameObject> toAnchor;
  float duration = 0.2f;  // seconds, each way
  engine::Ref<DragHorizontal> dragScript;

  bool movedIt() const { return movedIt_; }
  int ogPos() const { return ogPos_; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Called by the lid's trigger: 1 out of it, 0 in it. Nothing reads it.
  void AddInt() { ogPos_ = 1; }
  void RemoveInt() { ogPos_ = 0; }

  engine::Routine Wiggle(engine::Vector3 from, engine::Vector3 to);

 private:
  bool movedIt_ = false;
  bool isActive = false;
  engine::Vector3 mouseDownPosition{};
  engine::Ref<engine::Collider> col;
  int ogPos_ = 0;
};

}  // namespace game
