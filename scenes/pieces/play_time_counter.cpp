/*
 * Builds the hidden counter first, then the StartTimer that refers to it by object, and returns
 * the counter's component.
 */
#include "scenes/pieces/play_time_counter.h"

#include "framework/save/time_counter.h"

namespace game {

TimeCounter* BuildPlayTimeCounter(SceneBuilder& b) {
  SceneNode counterNode = b.Object("TimeCounter").Inactive();
  TimeCounter* counter = counterNode.Add<TimeCounter>();
  b.Object("StartTimer").Add<StartTimer>([&](StartTimer& s) { s.timeCounter = counterNode; });
  return counter;
}

}  // namespace game
