#pragma once

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class Camera;
class RectTransform;

// Screen points against rect transforms. A null camera means a screen-space overlay
// canvas, whose world units are screen pixels.
class RectTransformUtility {
 public:
  // Where the ray through the screen point meets the rect's plane, in the rect's local
  // space. False (and `local` unchanged) when the ray misses the plane; true whether or
  // not the point lies inside the rect.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect,
                                                 const Vector2& screenPoint, const Camera* cam,
                                                 Vector2& local);
  static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect,
                                                 const Vector2& screenPoint, const Camera* cam,
                                                 Vector3& world);
  // Inside the rect: min edges included, max edges not.
  static bool RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screenPoint,
                                           const Camera* cam = nullptr);
  static Vector2 WorldToScreenPoint(const Camera* cam, const Vector3& world);
};

}  // namespace engine
