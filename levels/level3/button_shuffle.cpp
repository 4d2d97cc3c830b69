#include "levels/level3/button_shuffle.h"

#include <cmath>
#include <utility>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"

namespace game {

using namespace engine;

void ButtonShuffle::PathSegment::Lerp(Transform* button, float lerp) const {
  button->SetLocalPosition(Vector3::LerpUnclamped(pointA, pointB, lerp));
}

void ButtonShuffle::Awake() {
  if (const Transform* p = path.get()) {
    const Vector3 c = p->localPosition();
    const float w = p->localScale().x / 2;
    const float h = p->localScale().y / 2;
    // Along the top from right to left, down the left, along the bottom, up the right.
    const std::array<Vector3, 4> corners{c + Vector3(w, h, 0), c + Vector3(-w, h, 0),
                                         c + Vector3(-w, -h, 0), c + Vector3(w, -h, 0)};
    for (int i = 0; i < 4; ++i) segments[i] = {corners[i], corners[(i + 1) % 4]};
  }
  fraction = buttons.empty() ? 0 : 1.0f / static_cast<float>(buttons.size());
}

void ButtonShuffle::StartShuffle() {
  // The generator may be enabled before this wakes.
  if (fraction == 0 && !buttons.empty()) fraction = 1.0f / static_cast<float>(buttons.size());
  time = fraction * static_cast<float>(Random::Range(0, 9));
}

void ButtonShuffle::SetPosition(Transform* button, int index) const {
  if (!button) return;
  const float x = 4 * Mathf::Repeat(time + fraction * static_cast<float>(index), 1);
  const float segment = std::floor(x);
  // Repeat keeps x below 4; the clamp only guards the float edge.
  const int s = static_cast<int>(Mathf::Clamp(segment, 0.0f, 3.0f));
  segments[s].Lerp(button, x - segment);
}

void ButtonShuffle::Update() {
  for (std::size_t i = 0; i < buttons.size(); ++i)
    SetPosition(buttons[i].get(), static_cast<int>(i));
}

Routine ButtonShuffle::Shuffle(std::function<void()> callBack) {
  const float step = fraction * static_cast<float>(shuffleSteps);
  float start = time;
  float u = 0;
  for (int move = 0; move < kMoves; ++move) {
    const float end = start + step;
    while (u < kMoveSeconds) {
      u += Time::deltaTime();
      const float c = Mathf::Clamp01(3.5f * u);
      time = 0.7f * Mathf::LerpUnclamped(start, end, c) + 0.3f * Mathf::SmoothStep(start, end, c);
      co_await NextFrame();
    }
    u -= kMoveSeconds;  // the excess carries into the next move
    start = end;
  }
  if (callBack) callBack();
}

}  // namespace game
