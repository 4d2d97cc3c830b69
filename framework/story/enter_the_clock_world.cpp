#include "framework/story/enter_the_clock_world.h"

#include "framework/rooms/hub01.h"
#include "framework/save/save_system.h"

namespace game {

using namespace engine;

void EnterTheClockWorld::EnterTheWorld() {
  Hub01::HasBeenEntered = true;
  SaveSystem::Save();
}

}  // namespace game
