#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace game {

// A backdrop that moves against the camera's height, a little faster than it, so it
// seems to lie further away.
class MoveBricks : public engine::Component {
 public:
  engine::Ref<engine::GameObject> camera;
  float offset = 0;                    // units below the camera's zero
  float xPos = 0, yPos = 0, zPos = 0;  // its own x and z before the first frame, then its y
  float yCam = 0;                      // the camera's world y of the frame

  void Start() override;
  void Update() override;
};

}  // namespace game
