#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/input/key_code.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen during this frame.
struct Touch {
  int fingerId = -1;
  Vector2 position{};       // pixels, y from the bottom
  Vector2 deltaPosition{};  // pixels moved since the last frame
  TouchPhase phase = TouchPhase::Ended;
  int tapCount = 1;
};

// Polled input, sampled once at the start of the frame and constant for the frame.
// Pointer positions are pixels with y from the bottom. A press and a release in the same
// frame give down and up true and held false. While simulateMouseWithTouches is on (the
// default), the first finger down acts as pointer button 0 and moves the pointer.
// Key names are the lower-case names of KeyCode ("space", "left shift", "a", "f8"),
// matched without regard to case.
class Input {
 public:
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static Vector3 mousePosition();
  // Wheel movement of this frame: y is the vertical wheel, in notches.
  static Vector2 mouseScrollDelta();

  static int touchCount();
  // An index outside 0..touchCount()-1 gives an ended touch with finger id -1.
  static Touch GetTouch(int index);
  static std::span<const Touch> touches();
  static inline bool simulateMouseWithTouches = true;

  // An unknown name reads false (and is logged once).
  static bool GetKeyDown(std::string_view key);
  static bool GetKey(std::string_view key);
  static bool GetKeyUp(std::string_view key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKey();
  static bool anyKeyDown();

  // "Mouse X" and "Mouse Y": the pointer's movement this frame in pixels x 0.1;
  // "Mouse ScrollWheel": the wheel x 0.1; "Horizontal": -1/0/+1 from left/right or a/d;
  // "Vertical": from down/up or s/w. A value scripted for a frame (InputDriver::Axis)
  // replaces the derived one in that frame. An unknown name reads 0 (logged once).
  static float GetAxis(std::string_view axis);
  static float GetAxisRaw(std::string_view axis);
};

// Queues input for the coming frames; tests and the runner's script drive the game
// through it. Everything queued now is applied at the start of the next frame, in the
// order queued; multi-frame gestures spread over the frames after it.
class InputDriver {
 public:
  static void Press(Vector2 position, int button = 0);
  static void Move(Vector2 position);
  static void Release(int button = 0);
  static void Release(Vector2 position, int button = 0);
  // Press next frame, release the frame after.
  static void Tap(Vector2 position, int button = 0);
  // Press on the first point next frame, then over `frames` further frames move along
  // the path (by its length) and release on its last point in the last of them.
  static void Drag(std::span<const Vector2> path, int frames, int button = 0);
  static void KeyDown(std::string_view key);
  static void KeyUp(std::string_view key);
  // Down next frame, up the frame after.
  static void Key(std::string_view key);
  static void KeyDown(KeyCode key);
  static void KeyUp(KeyCode key);
  static void Key(KeyCode key);
  // Wheel notches next frame (y vertical); several in a frame add up.
  static void Scroll(float dy);
  static void Scroll(Vector2 delta);
  // The axis reads `value` for the next `frames` frames.
  static void Axis(std::string_view axis, float value, int frames = 1);
  // Touches by finger id; a finger that is not down ignores moves and ends.
  static void TouchBegin(int fingerId, Vector2 position);
  static void TouchMove(int fingerId, Vector2 position);
  static void TouchEnd(int fingerId, Vector2 position);
  static void TouchCancel(int fingerId);
  // The application gains or loses focus next frame (Engine::SetFocus).
  static void Focus(bool hasFocus);
  static void ClearQueue();
};

}  // namespace engine
