#pragma once

#include <functional>

namespace game {

// Stand-in for the year counter of the level scenes until it is built: only its entry
// point, so the room between levels compiles against it.
class TimeTravelling {
 public:
  // Calls back at once; the real counter runs the years first.
  static void GoThroughTime(int start, int end, std::function<void()> callBack, float duration,
                            float callBackTime);
};

}  // namespace game
