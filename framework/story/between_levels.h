#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace game {

class TrainTravelling;

// The timed end of a scene between levels: once enabled, waits, stops the train's sound
// and goes on to the next level.
class BetweenLevels : public engine::Component {
 public:
  std::string levelName;  // scene loaded at the end
  engine::Ref<TrainTravelling> tTrav;
  float waitTime = 0;  // seconds from enabling to the load

  void OnEnable() override;

 private:
  engine::Routine WaitAndLoad();
};

}  // namespace game
