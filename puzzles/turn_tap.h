#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class GameObject;
}

namespace game {

class VerticalSwipeCam;

// A tap handle whose up axis points at the finger within limits while held; the room's
// vertical swipe camera rests meanwhile. Reads the pointer itself: nothing blocks it.
class TurnTap : public engine::Component {
 public:
  bool isActive = false;
  engine::Vector3 oldFingerPos{};       // pixels, last frame
  engine::Vector3 mouseDownPosition{};  // pixels, at the press
  float min = 0;                        // degrees, the handle's range
  float max = 0;
  engine::Ref<VerticalSwipeCam> _verticalSwipeHolder;
  engine::Ref<engine::GameObject> swipeH;  // the main camera's parent, found before the first frame
  float ang = 0;                           // degrees, clockwise from screen-up

  bool IveBeenTapped() const;

  void Start() override;
  void Update() override;

 private:
  void SwitchSwipeCam(bool on);
};

}  // namespace game
