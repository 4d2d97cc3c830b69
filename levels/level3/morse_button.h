#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class MorseMachine;

// One of the six lettered buttons beside the morse machine: a tap plays its letter's
// three elements on the machine's lamp and speaker. Its tag ("C1" to "C6") picks the letter.
class MorseButton : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> button;  // off while a code plays
  engine::Ref<engine::GameObject> buttonLight;
  engine::Ref<MorseMachine> morseMac;
  float shortTime = 0.35f;  // seconds after a dot
  float longTime = 0.7f;    // seconds after a dash
  engine::Vector3 mouseDownPosition;
  bool isActive = false;
  engine::Ref<engine::Collider> col;

  static constexpr float kTapPixels = 15;

  // The three elements of a tag, true for a dash; false when the tag is none of the six.
  static bool CodeOf(std::string_view tag, bool (&out)[3]);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void SetColliders(bool on);
  engine::Routine MorseCode(bool first, bool second, bool third);
  bool playing_ = false;
};

}  // namespace game
