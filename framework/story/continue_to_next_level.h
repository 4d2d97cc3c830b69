#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/story/tappable_text.h"

namespace game {

class TrainTravelling;

// The tappable text of a scene between levels that goes on to the next level; it offers
// itself 5 s after it is enabled.
class ContinueToNextLevel : public TappableText {
 public:
  static constexpr float kOfferDelay = 5;  // seconds

  std::string levelName;                 // scene loaded on the tap
  engine::Ref<engine::GameObject> Cont;  // shown once the text is offered
  engine::Ref<TrainTravelling> tTrav;

  void OnEnable() override;

 protected:
  void Tapped() override;

 private:
  engine::Routine Offer();
  engine::Routine Load(std::string scene);
};

}  // namespace game
