#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "framework/rooms/room.h"
#include "scenes/support/rigs.h"
#include "scenes/support/scene_builder.h"

namespace game {

// A level room with one furnishing per sister under it ("Brenna", "Isolde"); the room
// shows only the played sister's when it loads.
struct RoomFurnishing {
  Room* room = nullptr;
  engine::GameObject* brenna = nullptr;
  engine::GameObject* isolde = nullptr;

  engine::GameObject* Of(bool brennaSide) const { return brennaSide ? brenna : isolde; }
};

// Added hidden, as every level-1 room starts.
template <typename R>
RoomFurnishing AddFurnishedRoom(SceneBuilder& b, RoomShell& rooms, std::string name) {
  R* room = rooms.AddRoom<R>(b, std::move(name), false);
  RoomFurnishing f;
  f.room = room;
  f.brenna = b.Object("Brenna", room->gameObject());
  f.isolde = b.Object("Isolde", room->gameObject());
  room->brennaPrefab = engine::Ref<engine::GameObject>(f.brenna);
  room->isoldePrefab = engine::Ref<engine::GameObject>(f.isolde);
  return f;
}

}  // namespace game
