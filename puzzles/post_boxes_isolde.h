#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace game {

// The second sister's post-box room is swiped up and down: switches its camera's vertical
// swipe on when created.
class PostBoxesIsolde : public engine::Component {
 public:
  engine::Ref<engine::GameObject> vertCam;  // scene value: holds the room's VerticalSwipeCam

  void Awake() override;
};

}  // namespace game
