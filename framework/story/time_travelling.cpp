#include "framework/story/time_travelling.h"

namespace game {

void TimeTravelling::GoThroughTime(int, int, std::function<void()> callBack, float, float) {
  if (callBack) callBack();
}

}  // namespace game
