#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace game {

// A prop that posts one event when pressed and another when released, whatever the
// finger did between. It reads the pointer itself.
class Clicked : public engine::Component {
 public:
  bool isActive = false;                // pressed
  std::string eventAurix;               // scene value: posted at the press
  std::string eventAurix2;              // scene value: posted at the release
  engine::Vector3 mouseDownPosition{};  // pixels

  bool IveBeenTapped() const;

  void Update() override;
};

}  // namespace game
