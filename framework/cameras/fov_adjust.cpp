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
constexpr float kRadToDeg = 57.29578f;
constexpr float kDegToRad = 0.017453292f;
}  // namespace

Camera* FovAdjust::Cam() {
  if (!cam) cam = GetComponent<Camera>();
  if (!cam && !saidNoCamera_) {
    saidNoCamera_ = true;
    Debug::LogWarning("FovAdjust '{0}': no camera; the defaults stand", gameObject()->name());
  }
  return cam.get();
}

float FovAdjust::FOV() {
  const Camera* c = Cam();
  if (!c) return defaultFov;
  // tan of half the composed horizontal view
  const float tanHalf = defaultAspect * std::tan(defaultFov * 0.5f * kDegToRad);
  const float fitted = 2 * std::atan(tanHalf / c->aspect());
  const float floor = 2 * std::atan(tanHalf / kWidestAspect);
  return std::max(fitted, floor) * kRadToDeg;
}

float FovAdjust::Size() {
  const Camera* c = Cam();
  if (!c) return defaultSize;
  return std::max(defaultSize * defaultAspect / c->aspect(),
                  defaultSize * defaultAspect / kWidestAspect);
}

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
  const float lerp = Mathf::Clamp01((a->FOV() - 24) / 8);
  for (HandlePosition& h : handles) h.SetLerp(lerp);
}

}  // namespace game
