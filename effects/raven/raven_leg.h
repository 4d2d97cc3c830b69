#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
}

namespace game {

// The three bones of one leg, held for the scene; the legs are posed by Legs.
class Raven_Leg : public engine::Component {
 public:
  engine::Ref<engine::Transform> upper;
  engine::Ref<engine::Transform> lower;
  engine::Ref<engine::Transform> foot;
};

}  // namespace game
