/*
 * Computes the vertical field of view or orthographic size that keeps the composed horizontal
 * extent on the current aspect, and applies it to the camera. Both results are floored at their
 * value for kWidestAspect, so wider screens gain width instead of losing height. FOVClockHandles
 * reads the same fitted angle to place its objects.
 */
#include "framework/cameras/fov_adjust.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/camera.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"

namespace game {

using namespace engine;

namespace {
// In double and with the exact constant: at the reference shape the round trip through
// tan and atan must give the composed value back to the last float bit.
constexpr double kPi = 3.14159265358979323846;
constexpr double kRadToDeg = 180.0 / kPi;
constexpr double kDegToRad = kPi / 180.0;
}  // namespace

Camera* FovAdjust::Cam() {
  // Looked up only while the reference is empty; an assigned camera is kept.
  if (!cam) cam = GetComponent<Camera>();
  if (!cam)
    saidNoCamera_.Warn("FovAdjust '{0}': no camera; the defaults stand", gameObject()->name());
  return cam.get();
}

float FovAdjust::FOV() {
  const Camera* c = Cam();
  if (!c) return defaultFov;
  // tan of half the composed horizontal view
  const double tanHalf = double{defaultAspect} * std::tan(double{defaultFov} * 0.5 * kDegToRad);
  // Composed at 60 degrees and 16:9, a 4:3 screen gets about 75 degrees; at 2:1 the fit would fall
  // below 60, so the floor holds it at 60.
  const double fitted = 2 * std::atan(tanHalf / double{c->aspect()});
  const double floor = 2 * std::atan(tanHalf / double{kWidestAspect});
  return static_cast<float>(std::max(fitted, floor) * kRadToDeg);
}

float FovAdjust::Size() {
  const Camera* c = Cam();
  if (!c) return defaultSize;
  // Size 5 at 16:9 gives about 8.89, and 4:3 then needs a size of about 6.67.
  const double width = double{defaultSize} * double{defaultAspect};
  return static_cast<float>(std::max(width / double{c->aspect()}, width / double{kWidestAspect}));
}

// Call it while the camera shows the composed framing; after a fit it would record the fitted
// values as the new defaults.
void FovAdjust::SetDefaultValues() {
  const Camera* c = Cam();
  if (!c) return;
  orthographic = c->orthographic();
  defaultSize = c->orthographicSize();
  defaultFov = c->fieldOfView();
  defaultAspect = c->aspect();
}

void FovAdjust::AdjustCam(bool allSubCams) {
  if (!allSubCams) {
    AdjustOwn();
    return;
  }
  for (FovAdjust* f : gameObject()->GetComponentsInChildren<FovAdjust>(true)) {
    f->AdjustOwn();
  }
}

void FovAdjust::AdjustOwn() {
  Camera* c = Cam();
  if (!c) return;
  if (orthographic) {
    c->SetOrthographicSize(Size());
  } else {
    c->SetFieldOfView(FOV());
  }
}

void FOVClockHandles::HandlePosition::SetLerp(float lerp) {
  if (Transform* t = transform.get()) t->SetLocalPosition(Vector3::Lerp(posA, posB, lerp));
}

void FOVClockHandles::OnEnable() {
  FovAdjust* a = adjust.get();
  if (!a) {
    Debug::LogWarning("FOVClockHandles '{0}': no FovAdjust; the handles stay",
                      gameObject()->name());
    return;
  }
  // 24 degrees gives 0, 28 gives 0.5, and 32 or more gives 1. FOV() is computed afresh, so this
  // does not depend on the camera having been fitted yet.
  const float lerp = Mathf::Clamp01((a->FOV() - 24) / 8);
  for (HandlePosition& h : handles) h.SetLerp(lerp);
}

}  // namespace game
