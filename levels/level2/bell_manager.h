#pragma once

#include <vector>

#include "engine/core/component.h"
#include "levels/level2/click_bell.h"

namespace game {

// The melody of the bell door: eight correct notes in a row open it. A wrong note
// starts over, unless it is Bell3, which counts as the first note of a new try.
class BellManager : public engine::Component {
 public:
  static constexpr int kMelodyNotes = 8;

  int bellCount = 0;  // correct notes in a row
  bool correctBell = true;
  static inline bool DoorOpened = false;  // key "02.Bells"
  std::vector<ClickBell::Bell> secretMelody;

  void BellPressed(ClickBell::Bell bellType);
  bool CorrectBell(ClickBell::Bell bellType) const;
  // Opens the door (with its sound when live) and marks every bell solved.
  static void AllDone(bool itsLive);
  void Reset() { bellCount = 0; }

  void Awake() override;
};

}  // namespace game
