/*
 * Picks one of the bold colour wrappers at random for a log message.
 */
#include "framework/core/string_pimp.h"

#include "engine/math/random.h"

namespace game {

std::string StringPimp::B_Random(std::string_view s) {
  switch (engine::Random::Range(0, 10)) {
    // 0 and 1 both give purple; whatever lies past 8 falls to pink.
    case 0:
    case 1:
      return B_Purple(s);
    case 2:
      return B_Red(s);
    case 3:
      return B_Orange(s);
    case 4:
      return B_Lime(s);
    case 5:
      return B_Green(s);
    case 6:
      return B_Teal(s);
    case 7:
      return B_LightBlue(s);
    case 8:
      return B_Blue(s);
    default:
      return B_Pink(s);
  }
}

}  // namespace game
