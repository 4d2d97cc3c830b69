#include "interface/how_to.h"

namespace game {

// Stand-in until the how-to pages are built: the pages end at once.
void HowTo::Show(std::function<void()> callBack, bool, bool) {
  if (callBack) callBack();
}

}  // namespace game
