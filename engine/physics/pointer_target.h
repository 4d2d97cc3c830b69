#pragma once

#include <string_view>

#include "engine/math/vector2.h"

namespace engine {

class GameObject;

// Where the pointer must be to point at an object, for the harness and the script: the
// centre of its collider's bounds (a 3D collider, else a 2D one, else its position),
// seen through the main camera, in screen pixels.
class PointerTarget {
 public:
  // False, with a log naming the object, when there is no main camera or the point lies
  // behind it.
  static bool ScreenPointOf(const GameObject* object, Vector2& out);
  // The object by name or path, as GameObject::Find takes it; false (and a log) when no
  // active object has that name.
  static bool ScreenPointOf(std::string_view nameOrPath, Vector2& out);
};

}  // namespace engine
