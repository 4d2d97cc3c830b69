/*
 * Compares the two directions late in the frame and switches both object lists only when the
 * visible side changes; OnEnable applies the last known side.
 */
#include "levels/level1/calendar_door_side_manager.h"

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace game {

void CalendarDoorSideManager::LateUpdate() {
  const engine::Camera* cam = engine::Camera::main();
  const engine::Transform* door = forwardPointer.get();
  if (!cam || !door) return;
  // Same direction gives 1, edge-on 0, opposed -1; with visibility 0, edge-on still counts as
  // front.
  const bool now = engine::Vector3::Dot(cam->transform()->forward(), door->forward()) >= visibility;
  if (now == front) return;
  front = now;
  SortSides();
}

void CalendarDoorSideManager::SortSides() {
  for (const engine::Ref<engine::GameObject>& r : frontObjects) {
    if (engine::GameObject* go = r.get()) go->SetActive(front);
  }
  for (const engine::Ref<engine::GameObject>& r : backObject) {
    if (engine::GameObject* go = r.get()) go->SetActive(!front);
  }
}

}  // namespace game
