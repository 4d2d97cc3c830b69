#pragma once

#include <string>
#include <string_view>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

// Polled input, sampled once at the start of the frame and constant for the frame.
// Pointer positions are pixels with y from the bottom. Key names are lower case
// ("space", "escape", "left shift", "a", "f8").
class Input {
 public:
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static Vector3 mousePosition();

  static bool GetKeyDown(std::string_view key);
  static bool GetKey(std::string_view key);
  static bool GetKeyUp(std::string_view key);
  static bool anyKeyDown();
};

// Queues input for the coming frames; tests and the runner's script drive the game
// through it. Everything queued now is applied at the start of the next frame, in order.
class InputDriver {
 public:
  static void Press(Vector2 position, int button = 0);
  static void Move(Vector2 position);
  static void Release(int button = 0);
  static void Release(Vector2 position, int button = 0);
  // Press next frame, release the frame after.
  static void Tap(Vector2 position, int button = 0);
  static void KeyDown(std::string_view key);
  static void KeyUp(std::string_view key);
  // Down next frame, up the frame after.
  static void Key(std::string_view key);
  static void ClearQueue();
};

}  // namespace engine
