#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"

namespace engine {
class GameObject;
}

namespace game {

// The four hour lights of a clock face (12, 3, 6 and 9 o'clock): scene bindings show
// one and grow all four in, or hide them all. Shown lights stay until NoTime.
class EnableClockLights : public engine::Component {
 public:
  engine::Ref<engine::GameObject> time12, time3, time6, time9;  // each with a sprite renderer
  engine::Vector3 minScale;  // (0, 0, 0) once before the first frame
  engine::Vector3 maxScale{1, 1, 1};
  float speed = 2;
  float duration = 1;  // a light grows in over duration / speed seconds
  bool fadeOut = false;

  // Bound in the scene.
  void Set12() { Show(time12); }
  void Set3() { Show(time3); }
  void Set6() { Show(time6); }
  void Set9() { Show(time9); }
  void NoTime();
  // Fades the four lights' opacity to aValue over aTime seconds; nothing starts it.
  engine::Routine FadeTo(float aValue, float aTime);

  void Start() override;

 private:
  void Show(const engine::Ref<engine::GameObject>& light);
  engine::Routine Grow();
  void SetAlpha(float alpha);
  void SetScale(const engine::Vector3& scale);
};

}  // namespace game
