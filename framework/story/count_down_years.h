#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
class Typeset;
}  // namespace engine

namespace game {

// The year counter of a scene between levels: when enabled it starts the scene's timed
// load and counts one text from startYear to endYear, rounding up, with a sound per year.
class CountDownYears : public engine::Component {
 public:
  int startYear = 0;
  int endYear = 0;
  engine::Ref<engine::Typeset> typeset;    // shows the whole year
  engine::Ref<engine::GameObject> bLevel;  // carries the BetweenLevels component

  void OnEnable() override;

 private:
  engine::Routine CountDown();
  void EnableBetweenLevels();
  void Show(int year);
};

}  // namespace game
