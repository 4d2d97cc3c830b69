#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class MorseMachine;
class PlayPause;

// The spark that runs along the morse machine's wire after the right entry and, at the
// wire's end, starts the machine's answer.
class MorseSpark : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Transform>> path;  // the first nine points are used
  engine::Ref<engine::GameObject> startPos;
  engine::Ref<MorseMachine> morseMan;
  float speed = 4;  // units per second
  engine::Ref<PlayPause> spark;
  bool isSparky = false;
  int current = 0;  // the next point
  bool sound = false;
  float realSpeed = 0;

  static constexpr int kPoints = 9;

  void Awake() override;
  void Update() override;
  void Sparking() { isSparky = true; }
};

}  // namespace game
