#pragma once

#include <string_view>

#include "engine/math/vector2.h"

namespace engine {
class GameObject;
}

namespace test {

// Pointer input aimed at an object's collider (its bounds centre through the main
// camera), so tests need no hand-computed pixels. Each queues input for the next frame
// on; a missing object or camera fails the test.
engine::Vector2 ScreenPointOf(const engine::GameObject* object);
engine::Vector2 ScreenPointOf(std::string_view objectName);

// Press next frame, release the frame after.
void TapOn(std::string_view objectName);
void PressOn(std::string_view objectName);
void ReleaseOn(std::string_view objectName);
// Press on the object, then move to `to` (pixels) over `frames` frames and release there.
void DragFrom(std::string_view objectName, engine::Vector2 to, int frames);
// Press on one object and release on another over `frames` frames.
void DragBetween(std::string_view fromObject, std::string_view toObject, int frames);

}  // namespace test
