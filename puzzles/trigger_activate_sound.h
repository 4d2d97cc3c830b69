#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class BasementTextManager;

// A basement found-text zone: the first thing to enter it posts its sound, shows its object,
// counts one text to the basement's counter and removes the zone. Zones lie on the floor by
// the barrel, the cork and the pieces that fly off, so a zone given `feels` counts only that
// object (or a part of it); without one, anything counts.
class TriggerActivateSound : public engine::Component {
 public:
  // Scene values.
  engine::Ref<BasementTextManager> baseMan;
  engine::Ref<engine::GameObject> activateObj;
  std::string triggerSound;  // posted on the zone
  engine::Ref<engine::GameObject> feels;

  void OnTriggerEnter(engine::Collider* other) override;

 private:
  bool used_ = false;  // two entries in one physics step still count once
};

}  // namespace game
