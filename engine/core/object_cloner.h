#pragma once

namespace engine {

class GameObject;
class Scene;

// Deep copy of a hierarchy: objects, components with their values, and handles inside
// the copy redirected to the copies. No callbacks run here.
class ObjectCloner {
 public:
  static GameObject* Clone(GameObject* original, Scene* target);
};

}  // namespace engine
