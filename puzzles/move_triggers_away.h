#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

// Pushes an object 2 units along world z exactly while a press that the input service
// reported on `touchCol` lasts.
class MoveTriggersAway : public engine::Component {
 public:
  static constexpr float kAway = 2;  // units along world z

  engine::Vector3 triggerPos{};                // moveObject's world position before the first frame
  engine::Ref<engine::GameObject> moveObject;  // scene value
  engine::Ref<engine::Collider> touchCol;      // scene value: the collider whose press moves it
  bool isActive = false;                       // pressed

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  void OnTappedCollider(engine::Collider* collider, bool tapStart);
};

}  // namespace game
