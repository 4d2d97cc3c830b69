#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class CombinationManager;

// The right-number zone of a lock's wheel: counts to its lock the needles that rest in its
// trigger, at most extraNeedle + 1 of them, and takes them back as they leave. A wheel
// pulls its needle out while it is turned, so the count moves when a wheel comes to rest.
class TriggerCombination : public engine::Component {
 public:
  engine::Ref<engine::GameObject> combManO;  // scene value: the lock's object
  engine::Ref<CombinationManager> combMan;   // found on combManO before the first frame
  int extraNeedle = 0;                       // needles beyond the first this zone may count
  int entered = 0;                           // colliders inside now; 0 when enabled
  int combCounter = 0;                       // needles this zone has counted; 0 when enabled

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
};

}  // namespace game
