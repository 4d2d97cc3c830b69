/*
 * Carries out the change from one room to another. ChangeRoom resolves both names to room objects
 * and starts a routine that fades out, swaps the active object, announces the new name and fades
 * in. The active room's name is written by that routine and also by a room as it is enabled.
 */
#include "framework/rooms/room_manager.h"

#include "engine/core/debug.h"

namespace game {

void RoomManager::ChangeRoom(Room::Name from, Room::Name to) {
  RoomManager* manager = Inst();
  if (!manager) return;
  Room* fromRoom = manager->GetRoomObject(from);
  Room* toRoom = manager->GetRoomObject(to);
  // Checked before the routine starts, so an unlisted room leaves the screen and the current room
  // untouched.
  if (!fromRoom || !toRoom) {
    Debug::LogError("Can't transition from '{0}' to '{1}'", Room::ToString(from),
                    Room::ToString(to));
    return;
  }
  manager->StartRoutine(manager->Transition(fromRoom, toRoom));
}

Room::Name RoomManager::ActiveRoom() {
  RoomManager* manager = Inst();
  return manager ? manager->activeRoom : Room::Name::None;
}

void RoomManager::SetActiveRoom(Room::Name name) {
  if (RoomManager* manager = Inst()) manager->activeRoom = name;
}

Room* RoomManager::GetRoomObject(Room::Name roomName) const {
  for (const Ref<Room>& ref : rooms) {
    Room* room = ref.get();
    if (room && room->RoomName() == roomName) return room;
  }
  return nullptr;
}

void RoomManager::ActivateRoom(Room::Name roomName) {
  // All rooms load their content before any is switched, because activating a room runs its Enter.
  for (const Ref<Room>& ref : rooms) {
    if (Room* room = ref.get()) room->Load();
  }
  for (const Ref<Room>& ref : rooms) {
    if (Room* room = ref.get()) room->gameObject()->SetActive(room->RoomName() == roomName);
  }
}

void RoomManager::OnEnable() {
  // Inactive rooms get their sister content too, so a room shown later is ready.
  for (const Ref<Room>& ref : rooms) {
    Room* room = ref.get();
    if (!room) continue;
    room->Load();
    // If several rooms are active, the last one in the list wins.
    if (room->gameObject()->activeInHierarchy()) activeRoom = room->RoomName();
  }
}

Routine RoomManager::Transition(Ref<Room> from, Ref<Room> to) {
  // Timing and name are copied before the first wait, since either room could be destroyed during
  // the fade; the references are tested again afterwards.
  const Fade::Timing timing = from->fadeTiming;
  const Room::Name toName = to->RoomName();

  IsChanging = true;
  co_await Fade::FadeAnim(false, timing.fadeOutTime);
  co_await WaitForSeconds(timing.fadeOutHoldTime);

  if (Room* outgoing = from.get()) {
    outgoing->FadedOut();
    outgoing->gameObject()->SetActive(false);
  }
  // Listeners run between the two switches, after the old room is deactivated and before the new
  // one is activated.
  onRoomChange.Invoke(toName);
  activeRoom = toName;
  // Enabling the incoming room runs its vignette settings and Enter within this step.
  if (Room* incoming = to.get()) incoming->gameObject()->SetActive(true);

  co_await WaitForSeconds(timing.fadeInHoldTime);
  // Cleared before the fade-in, so IsChanging is already false while the picture returns.
  IsChanging = false;
  co_await Fade::FadeAnim(true, timing.fadeInTime);
}

}  // namespace game
