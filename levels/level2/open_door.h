#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/core/horvik_singleton.h"
#include "framework/input/swiping.h"

namespace engine {
class Collider;
}

namespace game {

class ClickBell;
class VerticalSwipeCam;

// The basement's bell door, which holds the room's vertical camera until it is open.
// The first sister opens it with a tap; for the second it is locked, and a tap only
// rings every bell once: the bells' melody opens it.
class OpenDoor : public HorvikSingleton<OpenDoor>, public IAllowSwiping {
 public:
  static constexpr float kOpenDegrees = -140;

  engine::Ref<engine::Collider> coll;
  engine::Ref<game::VerticalSwipeCam> VerticalSwipeCam;
  std::vector<engine::Ref<ClickBell>> bells;
  bool clicked = false;  // the first sister opened it in this scene
  // The door stands open: the camera may swipe. Follows the door when it is enabled and
  // is cleared by every load.
  static inline bool doorIsOpen = false;

  bool CanSwipe() override { return doorIsOpen; }
  // Opens the scene's door: over two seconds with its sound when live, else at once.
  static void Rotate(bool itsLive);

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void Tapped();
  void SetOpenPose(bool open);
  engine::Routine Opening();
};

}  // namespace game
