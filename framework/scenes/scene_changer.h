#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace game {

class FadeToBlack;

// Loads the loading scene and adds the first sister's scene behind a fade to black;
// kept across scene loads from the moment it is created.
class SceneChanger : public engine::Component {
 public:
  engine::Ref<FadeToBlack> fade;
  engine::Ref<engine::Component> loadManager;  // not read by the code
  float m_minDuration = 0;                     // not read by the code

  // For binding: starts the fade's FadeIn on this changer.
  void FadeIn();
  // Loading scene alone, fade out, "VornBrenna" added, fade in, fade out.
  engine::Routine SceneLoader();
  // A loader runs; the fade's cover inside it must not start another.
  bool loading() const { return loading_; }

  void Awake() override;

 private:
  bool loading_ = false;
};

}  // namespace game
