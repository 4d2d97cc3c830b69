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
// counts one text to the basement's counter and removes the zone.
class TriggerActivateSound : public engine::Component {
 public:
  // Scene values.
  engine::Ref<BasementTextManager> baseMan;
  engine::Ref<engine::GameObject> activateObj;
  std::string triggerSound;  // posted on the zone

  void OnTriggerEnter(engine::Collider* other) override;

 private:
  bool used_ = false;  // two entries in one physics step still count once
};

}  // namespace game
