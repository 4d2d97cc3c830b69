#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
class Typeset;
}  // namespace engine

namespace game {

class TimeYouLost;

// The final screen: the minutes played at once, its texts faded in over a second, and
// the link buttons 8 s after it starts while those texts fade out.
class EndSequence2 : public engine::Component {
 public:
  static constexpr float kFirstWait = 6;  // seconds from the start to the links' wait
  static constexpr float kLinksWait = 2;  // seconds from that to the buttons

  engine::Ref<engine::GameObject> firstText;
  std::vector<engine::Ref<engine::Typeset>> typeset;  // empty entries are skipped
  engine::Ref<TimeYouLost> lostTime;
  engine::Ref<engine::GameObject> buttons;
  // Set by the scene to bring the links on after a second; cleared as that wait starts,
  // so one setting starts one wait.
  bool isTheEnd = false;

  void Start() override;
  void Update() override;

 private:
  engine::Routine FadeTexts(bool fadeIn);
  engine::Routine WaitForIt(float seconds);
  engine::Routine StartLinks();
};

}  // namespace game
