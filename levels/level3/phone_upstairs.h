#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace game {

// The floor above the phone: shows the played sister's own object there.
class PhoneUpstairs : public engine::Component {
 public:
  engine::Ref<engine::GameObject> brenna;
  engine::Ref<engine::GameObject> isolde;

  void Start() override;
};

}  // namespace game
