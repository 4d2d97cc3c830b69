#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/core/event.h"
#include "framework/core/horvik_singleton.h"
#include "framework/rooms/room.h"

namespace game {

// Keeps one room of a level active and runs the changes between rooms: fade out, hold,
// swap, hold, fade in. Rooms never switch each other; they ask ChangeRoom from Exit.
class RoomManager : public HorvikSingleton<RoomManager> {
 public:
  // Raised with the incoming room's name, after the old room is hidden and before the
  // new one is shown.
  using RoomChange = Event<Room::Name>;

  std::vector<engine::Ref<Room>> rooms;  // every room of the level, each filled
  Room::Name activeRoom = Room::Name::None;

  // From a change's first step until its fade in begins; blocks input.
  static inline bool IsChanging = false;
  static inline RoomChange onRoomChange;

  // Starts the change; its first step runs before this returns. Nothing without a
  // manager; a name no room bears is logged and changes nothing.
  static void ChangeRoom(Room::Name from, Room::Name to);
  // None without a manager.
  static Room::Name ActiveRoom();
  static void SetActiveRoom(Room::Name name);

  // The first room of `rooms` with that name, or null.
  Room* GetRoomObject(Room::Name roomName) const;
  // Scene set-up by hand: loads every room and shows only the named one.
  void ActivateRoom(Room::Name roomName);

  void OnEnable() override;

 private:
  engine::Routine Transition(engine::Ref<Room> from, engine::Ref<Room> to);
};

}  // namespace game
