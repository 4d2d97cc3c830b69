/*
 * Converts between the screen and the plane of a rect. Each step builds on the one before: a ray
 * through the screen point meets the plane, the world point goes into the rect's local space, and
 * the local point is tested against the rect. A null camera stands for an overlay, where world x
 * and y are screen pixels. A failed conversion returns false and leaves its output unwritten.
 */
#include "engine/ui/rect_transform_utility.h"

#include "engine/camera/camera.h"
#include "engine/core/transform.h"
#include "engine/math/plane.h"
#include "engine/ui/rect_transform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect,
                                                              const Vector2& screenPoint,
                                                              const Camera* cam, Vector3& world) {
  if (!rect) return false;
  const Transform* t = rect->transform();
  // The rect's plane: through its pivot, facing along its forward axis.
  const Plane plane(t->rotation() * Vector3::back, t->position());
  Ray ray;
  if (cam) {
    ray = cam->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0.0f));
  } else {
    // Overlay: straight into the screen from well in front of the canvas.
    ray = Ray(Vector3(screenPoint.x, screenPoint.y, t->position().z - 1000.0f), Vector3::forward);
  }
  float enter = 0.0f;
  if (!plane.Raycast(ray, enter)) return false;
  // For an unrotated overlay rect at z 0 the ray starts at z -1000, enter is 1000 and the point is
  // (x, y, 0).
  world = ray.GetPoint(enter);
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect,
                                                              const Vector2& screenPoint,
                                                              const Camera* cam, Vector2& local) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, cam, world)) return false;
  // Undoes position, rotation and scale, so z is about 0 and can be dropped.
  const Vector3 p = rect->transform()->InverseTransformPoint(world);
  local = Vector2(p.x, p.y);
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect,
                                                        const Vector2& screenPoint,
                                                        const Camera* cam) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, cam, local)) return false;
  return rect->rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, const Vector3& world) {
  if (!cam) return Vector2(world.x, world.y);
  const Vector3 s = cam->WorldToScreenPoint(world);
  return Vector2(s.x, s.y);
}

}  // namespace engine
