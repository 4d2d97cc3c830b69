/*
 * Turns objects into screen points and queues pointer input there through InputDriver. No frame is
 * stepped here, so the caller has to step the engine for the input to play out.
 */
#include "tests/support/pointer_helpers.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/input/input.h"
#include "engine/physics/pointer_target.h"

namespace test {

engine::Vector2 ScreenPointOf(const engine::GameObject* object) {
  engine::Vector2 p;
  // ADD_FAILURE marks the test failed but doesn't stop it, so p is still returned and the calling
  // helper still queues its input.
  if (!engine::PointerTarget::ScreenPointOf(object, p))
    ADD_FAILURE() << "can't point at the object through the main camera";
  return p;
}

engine::Vector2 ScreenPointOf(std::string_view objectName) {
  engine::Vector2 p;
  if (!engine::PointerTarget::ScreenPointOf(objectName, p))
    ADD_FAILURE() << "can't point at '" << std::string(objectName) << "'";
  return p;
}

void TapOn(std::string_view objectName) { engine::InputDriver::Tap(ScreenPointOf(objectName)); }
void PressOn(std::string_view objectName) { engine::InputDriver::Press(ScreenPointOf(objectName)); }
void ReleaseOn(std::string_view objectName) {
  engine::InputDriver::Release(ScreenPointOf(objectName));
}

void DragFrom(std::string_view objectName, engine::Vector2 to, int frames) {
  const engine::Vector2 path[] = {ScreenPointOf(objectName), to};
  engine::InputDriver::Drag(path, frames);
}

void DragBetween(std::string_view fromObject, std::string_view toObject, int frames) {
  // Both points are worked out now, before any frame of the drag runs, so an object that moves
  // meanwhile is not followed.
  const engine::Vector2 path[] = {ScreenPointOf(fromObject), ScreenPointOf(toObject)};
  engine::InputDriver::Drag(path, frames);
}

}  // namespace test
