#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/animation_curve.h"
#include "engine/math/vector3.h"

namespace engine {
class Camera;
class Rigidbody;
}  // namespace engine

namespace game {

// An older vertical camera that reads the pointer itself and flings along a curve.
class SwipeVertical : public engine::Component {
 public:
  float moveMultiplier = 1;  // world units per pixel dragged
  float swipeMultiplier = 1;
  float swipeThreshold = 1;  // pixels of the last frame's movement (times swipeMultiplier)
  engine::AnimationCurve swipeCurveUp;  // fling distance over seconds, times the fling
  engine::AnimationCurve swipeCurveDown;
  float min = 0;  // world height limits
  float max = 0;
  engine::Vector3 startPosition{};  // where the fling began
  engine::Vector3 lastMousePos{};   // pixels, z 0
  bool isAnimating = false;
  float animMultiplier = 0;
  float counter = 0;  // seconds into the fling
  bool up = false;
  int noSwipe = 0;  // while not 0 the pointer is ignored
  // Kept for the scenes; nothing reads them.
  engine::Ref<engine::Rigidbody> rigidBody;
  engine::Vector3 endPosition{};
  engine::Ref<engine::Camera> camera;
  bool isActive = false;

  void Update() override;

  void AddInt() { ++noSwipe; }
  void RemoveInt() { noSwipe = 0; }  // frees at once, however many AddInt calls came first
};

}  // namespace game
