#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"

namespace engine {
class Transform;
}

namespace game {

// Circulates the generator's eight rim buttons along a rectangle around the centre
// button: `time` is the ring's turn (1 a whole lap); a shuffle turns it three times.
class ButtonShuffle : public engine::Component {
 public:
  // One side of the rectangle.
  struct PathSegment {
    engine::Vector3 pointA;
    engine::Vector3 pointB;
    void Lerp(engine::Transform* button, float lerp) const;
  };

  // Its local position is the centre, its local scale's x and y the rectangle's size,
  // in the buttons' parent space.
  engine::Ref<engine::Transform> path;
  std::vector<engine::Ref<engine::Transform>> buttons;
  float fraction = 0;    // 1 / number of buttons
  float time = 0;        // the ring's turn, 1 a lap
  int shuffleSteps = 3;  // button spacings one move turns the ring
  std::array<PathSegment, 4> segments{};

  static constexpr int kMoves = 3;
  static constexpr float kMoveSeconds = 1;

  void Awake() override;
  void Update() override;

  // A random starting turn, a whole number of spacings.
  void StartShuffle();
  // Three moves of one second each; then callBack.
  engine::Routine Shuffle(std::function<void()> callBack);
  void SetPosition(engine::Transform* button, int index) const;
};

}  // namespace game
