/*
 * Turns the change in a transform's rotation into a position in a looping melody and posts an
 * event when another part is entered. LateUpdate smooths the change, adds it, wraps the position
 * and asks PartAt for the index into the names Awake built.
 */
#include "levels/level1/jack_melody.h"

#include <fmt/format.h>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/vector3.h"
#include "framework/sound/audio_manager.h"

namespace game {

using namespace engine;

void JackMelody::Awake() {
  lastRot_ = transform()->localRotation();
  currentSound = 0;
  if (melodySounds.empty()) {
    Debug::LogWarning("JackMelody on {0}: no melody parts set; it stays silent",
                      gameObject()->name());
    return;
  }
  melodyAngleLength = melodySounds.back() + endGap;
  if (!(melodyAngleLength > 0)) {
    Debug::LogWarning("JackMelody on {0}: the melody spans {1} degrees; it stays silent",
                      gameObject()->name(), melodyAngleLength);
  }
  partEvents_.clear();
  for (std::size_t i = 0; i < melodySounds.size(); ++i) {
    partEvents_.push_back(fmt::format("jib_music_box_part_{:02}", i + 1));
  }
}

int JackMelody::PartAt(float angle) const {
  const int last = static_cast<int>(melodySounds.size()) - 1;
  for (int j = 0; j <= last; ++j) {
    // With starts at 10, 30 and 60, an angle of 45 stops at 60 and gives part 1, while 5 stops at
    // 10 and gives part 2, the tail of the previous loop.
    if (angle < melodySounds[static_cast<std::size_t>(j)]) return j == 0 ? last : j - 1;
  }
  return last;
}

void JackMelody::LateUpdate() {
  const Quaternion now = transform()->localRotation();
  float delta =
      Quaternion::FromToRotation(lastRot_ * Vector3::up, now * Vector3::up).eulerAngles().z;
  // Euler angles come back from 0 to 360, so a turn of -10 reads as 350 and is brought back to -10
  // here.
  if (delta > 180) delta -= 360;
  lastRot_ = now;
  if (melodySounds.empty() || !(melodyAngleLength > 0)) return;
  smoothAngle_ = Mathf::Lerp(smoothAngle_, delta, 10 * Time::deltaTime());
  melodyAngle = Mathf::Repeat(melodyAngle + smoothAngle_, melodyAngleLength);
  const int index = PartAt(melodyAngle);
  // Awake sets currentSound to 0, so a melody starting in part 0 posts nothing until it enters
  // another part.
  if (index != currentSound) {
    currentSound = index;
    AudioManager::Instance()->TriggerEvent(partEvents_[static_cast<std::size_t>(index)],
                                           gameObject());
  }
}

}  // namespace game
