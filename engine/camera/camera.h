#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/ray.h"
#include "engine/math/rect.h"
#include "engine/math/vector3.h"

namespace engine {

class Camera;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A component on a camera's object that wants a call after that camera has rendered
// (the debug drawing kit draws its lines there).
class IPostRender {
 public:
  virtual void OnPostRender(Camera& camera) = 0;

 protected:
  ~IPostRender() = default;
};

// A view into the scene: perspective or orthographic, over a normalized viewport rect
// of the screen. The camera sits at its transform's world position and looks down its
// own +z with +y up; the transform's scale is ignored. Nothing is drawn: the render phase
// only calls the after-render hooks, camera by camera in depth order.
//
// Screen points are pixels with y from the bottom; their z is a depth: the distance in
// front of the camera along its forward axis. Viewport points are 0..1 across the
// camera's rect.
class Camera : public Component {
 public:
  Camera() = default;
  Camera(const Camera& other) = default;

  bool orthographic() const { return orthographic_; }
  void SetOrthographic(bool value) { orthographic_ = value; }
  // Vertical, in degrees; default 60, kept within [0.01, 179].
  float fieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees);
  // Half the view height in world units; default 5; non-finite values are refused.
  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size);
  // Width / height of the pixel rect, unless overridden by SetAspect (until ResetAspect).
  float aspect() const;
  void SetAspect(float aspect);
  void ResetAspect() { aspectOverride_ = 0.0f; }
  // World units along the forward axis; defaults 0.3 and 1000. The near plane stays
  // above 0 and the far plane beyond it.
  float nearClipPlane() const { return nearClip_; }
  void SetNearClipPlane(float distance);
  float farClipPlane() const { return farClip_; }
  void SetFarClipPlane(float distance);
  // Normalized viewport of the screen, default (0, 0, 1, 1); clamped into the screen.
  Rect rect() const { return rect_; }
  void SetRect(const Rect& normalized);
  // The viewport in screen pixels.
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  // Render order: lower depths render first. Default 0.
  float depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }

  // State only (nothing is drawn).
  int cullingMask = -1;  // layer bits; all layers by default
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};

  // Clip = projection * worldToCamera * world. Camera space looks down -z (see
  // engine/math/matrix4x4.h): worldToCamera = Scale(1, 1, -1) * cameraToWorld.inverse().
  Matrix4x4 projectionMatrix() const;
  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 cameraToWorldMatrix() const;

  // The ray starts on the near plane. A non-finite point gives a ray from the camera
  // along its forward axis (and a log naming the camera).
  Ray ScreenPointToRay(const Vector3& screenPoint) const;
  Ray ViewportPointToRay(const Vector3& viewportPoint) const;
  Vector3 ScreenToWorldPoint(const Vector3& screenPoint) const;
  Vector3 WorldToScreenPoint(const Vector3& worldPoint) const;
  Vector3 WorldToViewportPoint(const Vector3& worldPoint) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewportPoint) const;
  Vector3 ScreenToViewportPoint(const Vector3& screenPoint) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewportPoint) const;

  // The first enabled camera, in the order they were enabled, on an object active in
  // the hierarchy and tagged "MainCamera"; null when there is none.
  static Camera* main();
  // Enabled cameras on active objects, in the order they were enabled.
  static std::vector<Camera*> allCameras();
  static int allCamerasCount();

  // Called in the render phase after each enabled camera has rendered, cameras in depth
  // order (equal depths in enable order): first the enabled IPostRender components on the
  // camera's object (attach order), then these listeners (subscription order). A
  // listener may remove itself or others while it runs.
  using PostRenderListener = std::function<void(Camera&)>;
  static int AddPostRenderListener(PostRenderListener listener);
  static void RemovePostRenderListener(int id);

  void OnEnable() override;
  void OnDisable() override;

 private:
  // Camera-space direction (z = 1) through a viewport point, or the offset (z = 0) of an
  // orthographic view.
  Vector3 ViewportToCameraPlane(float vx, float vy) const;

  bool orthographic_ = false;
  float fieldOfView_ = 60.0f;
  float orthographicSize_ = 5.0f;
  float aspectOverride_ = 0.0f;  // 0: follow the pixel rect
  float nearClip_ = 0.3f;
  float farClip_ = 1000.0f;
  Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
  float depth_ = 0.0f;
};

}  // namespace engine
