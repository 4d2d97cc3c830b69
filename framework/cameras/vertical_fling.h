#pragma once

#include <cmath>

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"

namespace game {

// The press, hold and release steps the two older vertical cameras share: the camera
// follows a held pointer in y within its limits, and a fast enough release starts a
// fling along its curve. Works on the cameras' own fields, which keep their names.
template <typename Cam>
void FollowPointerAndFling(Cam& cam) {
  using namespace engine;
  const Vector3 pointer = Input::mousePosition();
  if (Input::GetMouseButtonDown(0)) {
    cam.lastMousePos = pointer;
    cam.counter = 0;
    cam.isAnimating = false;
  }
  if (Input::GetMouseButton(0)) {
    Vector3 p = cam.transform()->position();
    p.y =
        Mathf::Clamp(p.y - (pointer.y - cam.lastMousePos.y) * cam.moveMultiplier, cam.min, cam.max);
    cam.transform()->SetPosition(p);
    cam.lastMousePos = pointer;
  }
  if (Input::GetMouseButtonUp(0)) {
    const float c = (pointer.y - cam.lastMousePos.y) * cam.swipeMultiplier;
    if (std::abs(c) > cam.swipeThreshold) {
      cam.isAnimating = true;
      cam.animMultiplier = c;
      cam.up = c < 0;
      cam.startPosition = cam.transform()->position();
    }
  }
}

}  // namespace game
