#pragma once

namespace game {

// Which puzzle a swiped door belongs to, and so which solved flag opens it.
enum class DoorIdentifier {
  Calendar = 0,  // level-1 calendar: CalendarManager::Solved
  PostBoxA = 1,  // level-2 post box: CombinationManager::DoorOpenA
  PostBoxB = 2,  // level-3 post boxes: CombinationManager::DoorOpenB
  PostBoxC = 3,  // and DoorOpenC
};

}  // namespace game
