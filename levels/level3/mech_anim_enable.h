#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

class IMechAnim;

// Wakes the caged bird: asleep it holds its wake-up clip's first pose; woken, the clip
// plays and its last event ("EnableAnim") starts the neck, gears and twitches. A solved
// cage's bird moves from its first frame.
class MechAnimEnable : public engine::Component {
 public:
  engine::Ref<engine::Animator> animator;
  std::vector<engine::Ref<engine::GameObject>> mechAnims;
  std::vector<IMechAnim*> anims;  // found on mechAnims, in order
  bool activeAnim = false;
  bool resetWhenDone = false;

  void Start() override;
  void OnEnable() override;
  void LateUpdate() override;

  void EnableAnim();
  void WakeUp();
  // The house stops its movement sound when the second sister leaves.
  void StopBirdSound();

  // Lets the wake-up clip's event reach EnableAnim; once per run.
  static void RegisterClipEvents();
};

}  // namespace game
