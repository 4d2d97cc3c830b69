#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class Animator;
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class AnimateFootSteps;

// The trap worked by a trigger: when the lizard leaves it, the footprints show, the caught
// lizard takes its place and the cage door slides shut.
class ActivateLizard : public engine::Component {
 public:
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::GameObject> lizard;
  engine::Ref<AnimateFootSteps> footStepsText;
  engine::Ref<engine::GameObject> lizardDead;
  engine::Ref<ActivateLizard> actLiz;
  engine::Ref<engine::GameObject> fromAnchor;
  engine::Ref<engine::GameObject> toAnchor;
  float duration = 0.2f;
  engine::Ref<engine::GameObject> cageDoor;

  void Start() override;
  void OnTriggerExit(engine::Collider* other) override;

 private:
  engine::Routine Trap();
  bool started_ = false;
};

}  // namespace game
