#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace game {

// The outdoor forest ambience of a level with its four directional sources, started
// with the level and again whenever a room of the level is left.
class PlayForestAmbience : public engine::Component {
 public:
  engine::Ref<engine::GameObject> tStation;  // north
  engine::Ref<engine::GameObject> house;     // east
  engine::Ref<engine::GameObject> well;      // south
  engine::Ref<engine::GameObject> cShop;     // west
  std::string northSound;
  std::string eastSound;
  std::string southSound;
  std::string westSound;
  bool isLevel2 = false;
  bool isLevel3 = false;
  bool enterLevel = false;  // level 2: the entry ambience already started

  void Start() override;
  // The full start: for level 2 with the rain and the "location" state.
  void ForestAmb();
  // The same posts without the state change (the caller sets it).
  void AmbToForest();

 private:
  void PostDirections();
};

}  // namespace game
