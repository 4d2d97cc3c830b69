#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace game {

class SplineMesh;
class SplineText;

// The lizard's footprint trail: its text and the ribbon under it, revealed together.
class AnimateFootSteps : public engine::Component {
 public:
  engine::Ref<SplineText> text;
  engine::Ref<SplineMesh> mesh;

  // Starts the footprints' fade-in.
  void Show();
  // The reveal and the visibility; with every letter flown away, hidden whatever is asked.
  void SetLerp(float textLerp, float visibility);

 private:
  engine::Routine ShowFade();
};

}  // namespace game
