/*
 * Finds the screen pixel at which the pointer would be over an object. The overload that takes a
 * name looks the object up and hands it to the other one, which picks a world point and projects
 * it through the main camera. The result is written on success alone, so after false the caller's
 * value is unchanged.
 */
#include "engine/physics/pointer_target.h"

#include "engine/camera/camera.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics2d/collider2d.h"

namespace engine {

bool PointerTarget::ScreenPointOf(const GameObject* go, Vector2& out) {
  if (!go) return false;
  Vector3 world = go->transform()->position();
  if (const Collider* c = go->GetComponent<Collider>())
    world = c->bounds().center;
  else if (const Collider2D* c2 = go->GetComponent<Collider2D>())
    world = c2->bounds().center;
  const Camera* camera = Camera::main();
  if (!camera) {
    Debug::LogError("Pointing at '{0}': there is no main camera", go->name());
    return false;
  }
  const Vector3 screen = camera->WorldToScreenPoint(world);
  // Negating the comparison makes a perspective camera refuse a NaN depth too. An orthographic
  // camera skips this test.
  if (!(screen.z > 0.0f) && !camera->orthographic()) {
    Debug::LogError("Pointing at '{0}': it is behind the main camera", go->name());
    return false;
  }
  out = Vector2(screen.x, screen.y);
  return true;
}

bool PointerTarget::ScreenPointOf(std::string_view nameOrPath, Vector2& out) {
  GameObject* go = GameObject::Find(nameOrPath);
  if (!go) {
    Debug::LogError("Pointing at '{0}': no active object has that name", nameOrPath);
    return false;
  }
  return ScreenPointOf(go, out);
}

}  // namespace engine
