#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Renderer;
class TypesetBase;
}  // namespace engine

namespace game {

// A letter on a name wheel, shown only while it faces the viewer.
class WheelLetter : public engine::Component {
 public:
  static constexpr float kFacing = 0.96f;  // about 16 degrees

  bool visible = true;
  engine::Ref<engine::Renderer> mR;
  engine::Ref<engine::TypesetBase> tmp;

  void Awake() override;
  void Update() override;
};

}  // namespace game
