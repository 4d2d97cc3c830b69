#pragma once

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace game {

// How the hub raven reaches the hub's facing component (FaceCenter) without naming its
// class: whoever links both installs the two calls. Left empty, the raven keeps the
// rotation it has.
struct FaceCenterSeam {
  // The facing component on an object, or null.
  static inline engine::Component* (*find)(engine::GameObject* go) = nullptr;
  // FaceIt(forceUpdate) on a component that find returned.
  static inline void (*faceIt)(engine::Component* faceCenter, bool forceUpdate) = nullptr;
};

}  // namespace game
