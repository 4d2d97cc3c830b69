#include "devtools/frame_counter.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/ui/text.h"

namespace game {

using namespace engine;

void FrameCounter::Awake() {
  for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i] = fmt::format("{:02}", i);
}

void FrameCounter::OnEnable() {
  text = GetComponent<Text>();
  checkTime = Time::realtimeSinceStartup();
}

void FrameCounter::Update() {
  if (Time::realtimeSinceStartup() - checkTime < step) {
    frames += 1;
    delta += Time::deltaTime();
    return;
  }
  // No frame counted (the first frame after enabling, or one long stall): nothing to
  // average, so the reading is "00" rather than a division by zero.
  int fps = 0;
  if (frames > 0 && delta > 0) {
    const float average = delta / static_cast<float>(frames);
    fps = Mathf::RoundToInt(Mathf::Clamp(1.0f / average, 0.0f, 60.0f));
  } else if (frames > 0) {
    fps = 60;  // frames without time: as fast as it reads
  }
  if (Text* t = text.get()) t->SetText(numbers[static_cast<std::size_t>(fps)]);
  checkTime = Time::realtimeSinceStartup();
  frames = 0;
  delta = 0;
}

}  // namespace game
