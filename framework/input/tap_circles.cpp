/*
 * Shows an expanding, fading sprite at the pointer when the input service reports the end of a
 * tap. Enabling fills a fixed pool with inactive objects and subscribes. A tap borrows the first
 * inactive one, and the routine that animates it deactivates it again, which hands it back to the
 * pool.
 */
#include "framework/input/tap_circles.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/screen/screen.h"
#include "framework/core/game_manager.h"
#include "framework/fade/effect_cam.h"
#include "framework/input/controll.h"

namespace game {

using namespace engine;

float TapCircles::PixelPerMilimeter() { return Screen::dpi() * 0.048f; }

float TapCircles::FingerSize() {
  float screenMm = static_cast<float>(Screen::height()) / PixelPerMilimeter();
  // At 100 dpi and a height of 960, screenMm is 960 / 4.8 = 200 and the result 0.05, or 0.0875 on
  // handhelds.
  return (GameManager::IsHandheldPlatform() ? 1.75f : 1.0f) * ((4.0f / screenMm) * 2.5f);
}

void TapCircles::OnEnable() {
  // The pool is built from one template object, made and destroyed here.
  GameObject* tmpl = GameObject::Create("TapCircle");
  // A negative lookup result is raised to layer 0.
  tmpl->SetLayer(std::max(0, LayerMask::NameToLayer("Horvik_CamFilter")));
  tmpl->AddComponent<SpriteRenderer>()->sprite = tapSprite;
  for (int i = 0; i < tapCount; ++i) {
    GameObject* copy = Instantiate(tmpl, transform(), false);
    copy->SetActive(false);
    taps[static_cast<std::size_t>(i)] = copy;
  }
  DestroyImmediate(tmpl);
  Controll::onTapUp.Add(this, [this] { OnTapUp(); });
}

void TapCircles::OnDisable() { Controll::onTapUp.Remove(this); }

void TapCircles::OnTapUp() {
  GameObject* free = nullptr;
  for (auto& t : taps) {
    if (t && !t->activeSelf()) {
      free = t.get();
      break;
    }
  }
  // With all 20 in use the tap gets no ripple; a running one is not cut short.
  if (!free) return;
  Vector3 p = Input::mousePosition();
  // Pixels become fractions of the screen: x = 480 on a width of 1920 gives 0.25.
  Vector2 viewPos(p.x / static_cast<float>(Screen::width()), p.y / static_cast<float>(Screen::height()));
  EffectCam* cam = effectCam.get();
  Vector3 position = cam ? cam->GetPosition(viewPos, depth) : Vector3(0, 0, depth);
  StartRoutine(Ripple(free, position));
}

Routine TapCircles::Ripple(Ref<GameObject> ripple, Vector3 position) {
  if (!ripple) co_return;
  // Being active is what marks the object as taken for the search in OnTapUp.
  ripple->SetActive(true);
  ripple->transform()->SetLocalPosition(position);
  ripple->transform()->SetLocalRotation(Quaternion::Euler(0, 0, LightAngle));
  const float startSize = FingerSize();
  const float endSize = 3 * startSize;
  float lerp = 0;
  for (;;) {
    if (!ripple) co_return;
    // Reaches 1 after about 0.3 seconds.
    lerp += Time::deltaTime() * 3.3333333f;
    float size = Mathf::Lerp(startSize, endSize, lerp);
    ripple->transform()->SetLocalScale(Vector3(size, size, size));
    if (auto* sr = ripple->GetComponent<SpriteRenderer>()) sr->color = Color(1, 1, 1, 1 - lerp);
    co_await NextFrame();
    // Tested after the wait, so the final step stays up for a frame before the object returns to
    // the pool.
    if (lerp >= 1) {
      if (ripple) ripple->SetActive(false);
      co_return;
    }
  }
}

}  // namespace game
