#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class MechAnimEnable;
class VerticalSwipeCam;

// The caged bird's name wheel: counts the windows that hold their right letter; with all
// three the cage is solved, saved, and the bird wakes.
class WheelNameManager : public engine::Component {
 public:
  static inline bool IsSolved = false;  // key "03.Cage"
  static constexpr int kWindows = 3;

  engine::Ref<MechAnimEnable> mechRaven;
  engine::Ref<VerticalSwipeCam> cam;
  int nameNo = 0;

  void OnEnable() override;
  void Update() override;

  void AddInt() { nameNo += 1; }
  void RemoveInt() { nameNo -= 1; }
};

}  // namespace game
