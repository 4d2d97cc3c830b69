#pragma once

#include <array>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/input/swiping.h"
#include "framework/input/tap_colliders.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class GearTurn;
class GearTwitch;
class MechBeak;
class VerticalSwipeCam;

// The caged mechanical bird's morse song: once the cage is solved a tap makes it sing,
// beak opening for every element and eye glowing with every dash; a tap while it sings
// stops it. A camera it gates swipes only while it is silent.
class BirdBeakAnim : public TapUpCollider, public IAllowSwiping {
 public:
  static inline bool NoTapWhileSinging = false;
  static constexpr int kElements = 12;
  // Dot, dash, dot, dash, dash, dash, dot, dot, dash, dash, dash, dot; true is a dash.
  static constexpr std::array<bool, kElements> kSong{false, true,  false, true, true, true,
                                                     false, false, true,  true, true, false};
  static constexpr float kSlowGears = 0.15f;

  engine::Ref<MechBeak> mechBeak;
  std::vector<engine::Ref<GearTurn>> gears;
  std::vector<engine::Ref<GearTwitch>> twitches;
  engine::Ref<engine::SpriteRenderer> eyeLight;
  float shortTime = 0.1f;
  float longTime = 0.35f;
  float shortWait = 0.45f;
  float longWait = 0.8f;
  float timeDown = 12;
  engine::Ref<VerticalSwipeCam> cam;
  int currentCall = 0;  // even: silent; odd: a song plays
  float lastPlayTime = -1000;

  void Awake() override;
  void OnDisabled() override;
  void Update() override;
  void TapReaction() override;
  bool CanSwipe() override { return !NoTapWhileSinging; }

  engine::Routine SequenceBreakable();
  engine::Routine BeakMorse(bool shortMorse);
  engine::Routine WaitFor(float time);

 private:
  void SetEye(float alpha);
};

}  // namespace game
