#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class PlayForestAmbience;

// Picks level 1's first room once the level starts from the title: the pre-intro for a
// new game, the hub (with the forest ambience) for a saved one. Started any other way,
// the level keeps its rooms as the scene has them.
class Level1IntroEnable : public engine::Component {
 public:
  engine::Ref<engine::GameObject> intro;  // the new game's first room
  engine::Ref<engine::GameObject> hub;
  engine::Ref<PlayForestAmbience> forAmb;

  void Start() override;
};

}  // namespace game
