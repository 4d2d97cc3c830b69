#pragma once

#include <cstddef>

#include "engine/core/component.h"

namespace game {

// What the drawing kit can do, on one screen: switches the kit on while enabled, asks for
// a small clock face of shapes every frame (its hands follow game time), holds a frame
// around it for a few seconds, and logs what the first render recorded and what the first
// render after the hold did.
class DrawExample final : public engine::Component {
 public:
  float holdFrameFor = 3;  // seconds

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  bool reported_ = false;
  bool reportedHoldOver_ = false;
  std::size_t firstShapes_ = 0;
};

}  // namespace game
