#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Transform;
}

namespace game {

class MeshMatrix;

// Keeps its object on another transform's pose as the room's deformer draws it: late in
// every frame, the followed point through the deformer, turned by offset2 before and offset
// after the followed rotation.
class TicketParent : public engine::Component {
 public:
  engine::Ref<engine::Transform> mimicThis;
  engine::Ref<MeshMatrix> meshMatrix;
  engine::Vector3 offset{};   // Euler degrees, applied after the followed rotation
  engine::Vector3 offset2{};  // Euler degrees, applied before it

  void LateUpdate() override;
};

}  // namespace game
