#pragma once

#include "effects/lod/i_controll_lods.h"
#include "engine/core/component.h"

namespace game {

// The level rule inside rooms: every level-of-detail sprite shows its coarsest version.
class RoomLOD : public engine::Component, public IControllLODs {
 public:
  int GetLODLevel(const engine::Vector3& pos) override;

  // Becomes the level rule.
  void OnEnable() override;
};

}  // namespace game
