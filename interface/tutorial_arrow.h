#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class Collider;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// A hint arrow that appears after the first release on this object's collider and fades
// once the camera has moved vertically; once per visit.
class TutorialArrow : public engine::Component {
 public:
  // Scene values: the hint (an animator and a sprite renderer) and the camera.
  engine::Ref<engine::GameObject> arrow;
  engine::Ref<engine::Transform> cam;

  engine::Ref<engine::Collider> coll;  // its own, taken at creation
  float camPos = 0;                    // the camera's world height when the arrow appeared
  float camPosNew = 0;                 // and now
  bool on = false;
  bool off = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  engine::Routine Appear();
  engine::Routine Disappear();

 private:
  void SetArrowAlpha(float alpha);

  bool appearing_ = false;
  bool vanishing_ = false;
  std::uint32_t enableGeneration_ = 0;  // a disable ends the running appearance or fade
};

}  // namespace game
