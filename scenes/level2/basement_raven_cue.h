#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
}

namespace game {

class RavenSummoner;
class TreasureFall;

// Summons the basement's raven once the lizard from the barrel lies on the floor.
class BasementRavenCue : public engine::Component {
 public:
  engine::Ref<TreasureFall> treasureFall;
  engine::Ref<RavenSummoner> summoner;
  engine::Ref<engine::Transform> lizard;

  void Update() override;
};

}  // namespace game
