#include "framework/story/intro_cam.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/render/material.h"
#include "framework/input/cut_scene.h"

namespace game {

using namespace engine;

void IntroCam::OnEnable() { transform()->SetLocalPosition(bottomPos); }

void IntroCam::DiveIntoClock(float duration) { StartRoutine(Dive(duration)); }

Routine IntroCam::Dive(float duration) {
  const Vector3 start = transform()->localPosition();
  float lerp = 0;
  float lerpB = 0;
  while (lerp < 1.0f) {
    // A duration of 0 or less dives in one step.
    lerp = duration > 0 ? lerp + Time::deltaTime() / duration : 1.0f;
    lerpB += 1.5f * Time::deltaTime();
    const Vector3 p = Vector3::Lerp(start, bottomPos, Mathf::SmoothStep(0, 1, lerpB));
    transform()->SetLocalPosition(Vector3::Lerp(p, clockPos, lerp * lerp));
    co_await NextFrame();
  }
}

void IntroCam::Pose(float blend) {
  transform()->SetLocalPosition(Vector3::Lerp(topPos, bottomPos, blend));
  if (Material* m = particleMat.get()) {
    m->SetTextureOffset("_Area", Vector2(Mathf::Lerp(offsetShift.x, offsetShift.y, blend), 0));
    m->SetFloat("_yVis", Mathf::Lerp(1.0f, 0.45f, blend));
  }
}

Routine IntroCam::IntroAnim() {
  CutScene::Block block;
  float t = 0;
  while (t < panTime) {
    t += Time::deltaTime();
    if (Input::GetMouseButtonDown(0)) t = panTime;
    // Without a curve the pan runs linearly.
    const float u = panTime > 0 ? t / panTime : 1.0f;
    Pose(pan.length() > 0 ? pan.Evaluate(u) : Mathf::Clamp01(u));
    if (t > interactionStart) block.End();
    co_await NextFrame();
  }
  // An interaction start at or past the pan's end must not keep input blocked for good.
  block.End();
}

}  // namespace game
