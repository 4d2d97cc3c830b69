#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "interface/text_anim/mesh_text.h"

namespace engine {
class Typeset;
}  // namespace engine

namespace game {

// Bobs and rocks the words of a title, odd and even words against each other. Runs on
// real time, so it keeps moving whatever the game's time scale.
class AnimateTitleText : public engine::Component {
 public:
  engine::Ref<engine::Typeset> typeset;
  float moving = 0;  // bobbing height, local units
  MeshText meshText;
  std::string textString;  // the text of the last set-up

  void Start() override;
  void Update() override;
};

}  // namespace game
