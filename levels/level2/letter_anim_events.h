#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
}

namespace game {

// The marks of the letter's opening animation: when the key may be taken, the break
// point where the animation waits for it, the end, and the envelope's sounds.
class LetterAnimEvents : public engine::Component {
 public:
  engine::Ref<engine::Animator> animator;
  bool collectedKey = false;
  bool canCollectKey = false;
  bool animationIsDone = false;

  void CanCollectKey() { canCollectKey = true; }
  void ReachedBreakPoint();
  void CollectKey();
  void AnimationDone() { animationIsDone = true; }
  void LetterOpening();
  void LetterTurning();

  // Makes the methods callable by name from the clips' events.
  static void RegisterEvents();
  void Awake() override { RegisterEvents(); }
};

}  // namespace game
