/*
 * Converts points between screen pixels, viewport fractions and world space, builds the view and
 * projection matrices, and runs the after-render hooks of the enabled cameras. OnEnable and
 * OnDisable maintain a list in a per-engine service; in the render phase that service copies the
 * list, sorts it by depth and, for each camera, calls the receivers on its object and then the
 * shared listeners. Conversions in both directions rest on the same aspect, view angle or size,
 * and transform, so a change to one direction has to be mirrored in the other.
 */
#include "engine/camera/camera.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/render/immediate_draw.h"
#include "engine/screen/screen.h"

namespace engine {

namespace {

// Enabled cameras and the after-render hooks of one engine.
class CameraService final : public EngineService {
 public:
  using Listeners = std::vector<std::pair<int, Camera::PostRenderListener>>;

  // Ties RenderAll to the render phase. The hook captures `this`, so the destructor has to remove
  // it before the service goes away.
  CameraService() {
    hook_ = Engine::Get().AddHook(Engine::Phase::Render, Engine::HookOrder::Cameras,
                                  [this] { RenderAll(); });
  }
  ~CameraService() override {
    if (Engine::Exists()) Engine::Get().RemoveHook(hook_);
  }

  // Kept in enable order, which main() searches and equal depths fall back on. An entry can read
  // null once its camera is destroyed, so readers test it.
  std::vector<Ref<Camera>> enabled;
  // Replaced as a whole on every change, so a dispatch in progress keeps its snapshot.
  std::shared_ptr<const Listeners> listeners = std::make_shared<Listeners>();
  int nextListenerId = 1;

 private:
  // Works on a copy of the list, because a hook may enable or disable cameras and so change
  // `enabled` mid-pass. A camera enabled by a hook waits for the next pass.
  void RenderAll() {
    order_.clear();
    for (const Ref<Camera>& ref : enabled) {
      Camera* c = ref.get();
      if (c && c->isActiveAndEnabled()) order_.emplace_back(c);
    }
    // Insertion sort: stable, and it allocates nothing.
    for (std::size_t i = 1; i < order_.size(); ++i) {
      // The strict comparison leaves equal depths in place: depths 1, 0, 0 become 0, 0, 1 with the
      // two zeros still in enable order.
      for (std::size_t j = i; j > 0 && order_[j]->depth() < order_[j - 1]->depth(); --j)
        std::swap(order_[j], order_[j - 1]);
    }
    for (std::size_t i = 0; i < order_.size(); ++i) {
      Camera* camera = order_[i].get();
      // A hook run for an earlier camera may have destroyed or disabled this one since the list
      // was copied.
      if (!camera || !camera->isActiveAndEnabled()) continue;
      // What the calls draw is drawn after this camera.
      ImmediateLines::SetRenderedCamera(camera);
      receivers_.clear();
      // Receivers are gathered before the first call, since OnPostRender may attach or remove
      // components and upset this iteration.
      for (const auto& c : camera->gameObject()->components()) {
        if (dynamic_cast<IPostRender*>(c.get())) receivers_.emplace_back(c.get());
      }
      for (const Ref<Component>& r : receivers_) {
        Component* c = r.get();
        // The camera is tested again for each receiver: the one before may have destroyed it, and
        // the call dereferences it.
        if (c && c->isActiveAndEnabled() && order_[i])
          dynamic_cast<IPostRender*>(c)->OnPostRender(*camera);
      }
      // Taken anew for each camera: a listener added during this dispatch first runs with the next
      // camera's, and one removed is still called in this round.
      std::shared_ptr<const Listeners> snapshot = listeners;
      for (const auto& [id, fn] : *snapshot) {
        if (!order_[i]) break;
        fn(*camera);
      }
      ImmediateLines::SetRenderedCamera(nullptr);
    }
  }

  int hook_ = 0;
  std::vector<Ref<Camera>> order_;
  std::vector<Ref<Component>> receivers_;
};

CameraService* FindCameras() {
  return Engine::Exists() ? Engine::Get().FindService<CameraService>() : nullptr;
}

// Keeps a divisor away from zero, keeping its sign.
float SafeDivisor(float d) {
  // Smaller magnitudes are pushed out to this one: -1e-20 gives -1e-12, and 0 gives 1e-12.
  constexpr float kTiny = 1e-12f;
  if (std::fabs(d) >= kTiny) return d;
  return d < 0.0f ? -kTiny : kTiny;
}

bool Finite(const Vector3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

void Camera::SetFieldOfView(float degrees) {
  if (!std::isfinite(degrees)) {
    Debug::LogError("Camera '{0}': field of view {1} refused", gameObject()->name(), degrees);
    return;
  }
  // The tangent of half this angle scales the perspective view, so 0 would collapse it to a line
  // and 180 would send it towards infinity.
  fieldOfView_ = Mathf::Clamp(degrees, 0.01f, 179.0f);
}

void Camera::SetOrthographicSize(float size) {
  if (!std::isfinite(size)) {
    Debug::LogError("Camera '{0}': orthographic size {1} refused", gameObject()->name(), size);
    return;
  }
  orthographicSize_ = size;
}

float Camera::aspect() const {
  // Zero means no override, which is why SetAspect accepts only positive values. An empty viewport
  // answers 1 instead of dividing by zero.
  if (aspectOverride_ > 0.0f) return aspectOverride_;
  const Rect r = pixelRect();
  return r.height > 0.0f && r.width > 0.0f ? r.width / r.height : 1.0f;
}

void Camera::SetAspect(float value) {
  if (!(value > 0.0f) || !std::isfinite(value)) {
    Debug::LogError("Camera '{0}': aspect {1} refused", gameObject()->name(), value);
    return;
  }
  aspectOverride_ = value;
}

void Camera::SetNearClipPlane(float distance) {
  if (!std::isfinite(distance)) return;
  nearClip_ = Mathf::Max(distance, 1e-5f);
  // Moving the near plane past the far one pushes the far one along: near 5 with far 2 gives far
  // 5.001. SetFarClipPlane never moves the near plane; it raises its own value instead.
  if (farClip_ <= nearClip_) farClip_ = nearClip_ + 1e-3f;
}

void Camera::SetFarClipPlane(float distance) {
  if (!std::isfinite(distance)) return;
  farClip_ = Mathf::Max(distance, nearClip_ + 1e-3f);
}

void Camera::SetRect(const Rect& r) {
  if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) ||
      !std::isfinite(r.height)) {
    Debug::LogError("Camera '{0}': viewport rect refused", gameObject()->name());
    return;
  }
  // Corners are clamped, not sizes, so the part off screen is cut away: x -0.2 with width 0.5
  // spans 0 to 0.3 and leaves width 0.3. The lower bound x0 or y0 keeps a negative size from
  // turning the rect inside out.
  const float x0 = Mathf::Clamp01(r.x), y0 = Mathf::Clamp01(r.y);
  const float x1 = Mathf::Clamp(r.x + r.width, x0, 1.0f);
  const float y1 = Mathf::Clamp(r.y + r.height, y0, 1.0f);
  rect_ = Rect::MinMaxRect(x0, y0, x1, y1);
}

Rect Camera::pixelRect() const {
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

Matrix4x4 Camera::projectionMatrix() const {
  const float a = aspect();
  if (orthographic_) {
    const float s = orthographicSize_;
    return Matrix4x4::Ortho(-s * a, s * a, -s, s, nearClip_, farClip_);
  }
  return Matrix4x4::Perspective(fieldOfView_, a, nearClip_, farClip_);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  const Transform* t = transform();
  // Unit scale keeps a scaled parent or object from stretching the view. The z flip below then
  // turns the +z forward axis into the -z that the projection expects.
  const Matrix4x4 cameraToWorld = Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one);
  return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * cameraToWorld.inverse();
}

Matrix4x4 Camera::cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }

// Viewport 0..1 becomes -1..1 about the centre, then widens by the half extents. At (1, 0.5) with
// aspect 2, a 60 degree view gives about (1.155, 0, 1) and an orthographic size of 5 gives (10, 0,
// 0).
Vector3 Camera::ViewportToCameraPlane(float vx, float vy) const {
  const float nx = vx * 2.0f - 1.0f;
  const float ny = vy * 2.0f - 1.0f;
  const float a = aspect();
  if (orthographic_) return {nx * orthographicSize_ * a, ny * orthographicSize_, 0.0f};
  const float tanHalf = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
  return {nx * tanHalf * a, ny * tanHalf, 1.0f};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& p) const {
  const Rect r = pixelRect();
  return {(p.x - r.x) / SafeDivisor(r.width), (p.y - r.y) / SafeDivisor(r.height), p.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
  const Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
  const Transform* t = transform();
  const Vector3 plane = ViewportToCameraPlane(v.x, v.y);
  // The perspective plane lies at z = 1, so multiplying by the depth reaches that depth and
  // spreads x and y with it. An orthographic offset is the same at each depth, so only z is filled
  // in.
  const Vector3 local = orthographic_ ? Vector3(plane.x, plane.y, v.z) : plane * v.z;
  return t->position() + t->rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& w) const {
  const Transform* t = transform();
  const Vector3 local = Quaternion::Inverse(t->rotation()) * (w - t->position());
  const float a = aspect();
  float x, y;
  if (orthographic_) {
    x = local.x / SafeDivisor(orthographicSize_ * a);
    y = local.y / SafeDivisor(orthographicSize_);
  } else {
    const float tanHalf = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    // A point in the camera's own plane has no projection; keep it finite.
    const float z = SafeDivisor(local.z);
    x = local.x / (z * tanHalf * a);
    y = local.y / (z * tanHalf);
  }
  // Undoes the -1..1 mapping of ViewportToCameraPlane. The depth is returned unclamped, so a
  // negative z tells the caller that the point is behind the camera.
  return {(x + 1.0f) * 0.5f, (y + 1.0f) * 0.5f, local.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& p) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(p));
}

Vector3 Camera::WorldToScreenPoint(const Vector3& w) const {
  return ViewportToScreenPoint(WorldToViewportPoint(w));
}

Ray Camera::ViewportPointToRay(const Vector3& v) const {
  const Transform* t = transform();
  const Quaternion q = t->rotation();
  if (!Finite(v)) {
    Debug::LogError("Camera '{0}': ray through a non-finite point; using the forward axis",
                    gameObject()->name());
    return Ray(t->position(), q * Vector3::forward);
  }
  const Vector3 plane = ViewportToCameraPlane(v.x, v.y);
  if (orthographic_) {
    return Ray(t->position() + q * Vector3(plane.x, plane.y, nearClip_), q * Vector3::forward);
  }
  // The plane vector has z = 1, so scaling it by the near distance puts the origin exactly on the
  // near plane.
  return Ray(t->position() + q * (plane * nearClip_), q * plane);
}

Ray Camera::ScreenPointToRay(const Vector3& p) const {
  return ViewportPointToRay(ScreenToViewportPoint(p));
}

void Camera::OnEnable() {
  auto& s = Engine::Get().Service<CameraService>();
  for (const Ref<Camera>& r : s.enabled) {
    // One entry per camera, so that it renders once in a pass.
    if (r.get() == this) return;
  }
  s.enabled.emplace_back(this);
}

void Camera::OnDisable() {
  if (CameraService* s = FindCameras()) {
    // Also sweeps out entries whose camera is already gone.
    std::erase_if(s->enabled, [this](const Ref<Camera>& r) { return !r || r.get() == this; });
  }
}

Camera* Camera::main() {
  CameraService* s = FindCameras();
  if (!s) return nullptr;
  for (const Ref<Camera>& r : s->enabled) {
    Camera* c = r.get();
    if (c && c->isActiveAndEnabled() && c->gameObject()->CompareTag("MainCamera")) return c;
  }
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  if (CameraService* s = FindCameras()) {
    for (const Ref<Camera>& r : s->enabled) {
      Camera* c = r.get();
      if (c && c->isActiveAndEnabled()) out.push_back(c);
    }
  }
  return out;
}

int Camera::allCamerasCount() {
  int n = 0;
  if (CameraService* s = FindCameras()) {
    for (const Ref<Camera>& r : s->enabled) {
      Camera* c = r.get();
      if (c && c->isActiveAndEnabled()) ++n;
    }
  }
  return n;
}

int Camera::AddPostRenderListener(PostRenderListener listener) {
  auto& s = Engine::Get().Service<CameraService>();
  // Copied, not edited in place, because RenderAll may be walking the current list.
  auto next = std::make_shared<CameraService::Listeners>(*s.listeners);
  const int id = s.nextListenerId++;
  next->emplace_back(id, std::move(listener));
  s.listeners = std::move(next);
  return id;
}

void Camera::RemovePostRenderListener(int id) {
  CameraService* s = FindCameras();
  if (!s) return;
  auto next = std::make_shared<CameraService::Listeners>(*s->listeners);
  std::erase_if(*next, [id](const auto& p) { return p.first == id; });
  s->listeners = std::move(next);
}

}  // namespace engine
