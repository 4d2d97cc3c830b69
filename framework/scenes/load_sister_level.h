#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
}

namespace game {

// A sister button of the sister choice: a short tap stores the sister and asks for
// confirmation.
class LoadSisterLevel : public engine::Component {
 public:
  std::string soundBre;  // event posted when the first sister is chosen
  std::string soundIso;
  engine::Ref<engine::GameObject> AreYouSure;  // shown after the choice
  engine::Ref<engine::GameObject> intro;       // hidden after the choice
  bool brenna = false;                         // this button stands for the first sister
  bool isActive = false;
  engine::Vector3 mouseDownPosition{};  // pixels
  engine::Ref<engine::Collider> col;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnTap(engine::Collider* collider, bool tapStart);
};

}  // namespace game
