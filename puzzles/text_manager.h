#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
}

namespace game {

// Counts found texts; in the first frame the count stands at exactly three it shows its
// sound object for `time` seconds, then removes it and itself.
class TextManager : public engine::Component {
 public:
  static constexpr float kTexts = 3;

  float textFound = 0;                    // 0 before the first frame
  engine::Ref<engine::GameObject> sound;  // scene value
  float time = 0;                         // scene value: seconds the sound object stays

  void AddInt() { ++textFound; }
  void RemoveInt() { --textFound; }

  void Start() override;
  void Update() override;

 private:
  engine::Routine Finish();
  bool finishing_ = false;
};

}  // namespace game
