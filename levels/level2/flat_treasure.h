#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
}

namespace game {

class MeshMatrix;

// Keeps the ticket and the lizard pinned onto the deformed floor of the basement.
class FlatTreasure : public engine::Component {
 public:
  engine::Ref<MeshMatrix> flattener;
  engine::Ref<engine::Transform> ticketTarget;
  engine::Ref<engine::Transform> lizzardTarget;
  engine::Ref<engine::Transform> ticket;
  engine::Ref<engine::Transform> lizzard;

  // The raven has the lizard: it is no longer pinned.
  void RemoveLizard() { lizzard = nullptr; }

  void OnEnable() override;
  void LateUpdate() override;
};

}  // namespace game
