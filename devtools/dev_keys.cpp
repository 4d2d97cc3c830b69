/*
 * Gathers the bindings into one array and hands out a view of it.
 */
#include "devtools/dev_keys.h"

#include <array>

namespace game {

std::span<const DevKeys::Binding> DevKeys::All() {
  // Static storage keeps the returned span valid; a new binding must be added here by hand.
  static constexpr std::array kAll = {
      PlayMove,     FreeFlight,  SpeedWheel,    DurationWheel,  LevelCamera,
      FlyUp,        FlyDown,     SwapPoses,     StoreStart,     StoreEnd,
      CopySave,     RestoreSave, HelpText,      Cursor,         StartLevel1,
      StartLevel2,  StartLevel3, DebugCanvas,   Restart,        SpawnItem,
      TrailerStart, VesnaAim,    VesnaTurnLeft, VesnaTurnRight, VesnaZoom};
  return kAll;
}

}  // namespace game
