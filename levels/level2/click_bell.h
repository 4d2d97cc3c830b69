#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"

namespace engine {
class GameObject;
}

namespace game {

class BellManager;
class VerticalSwipeCam;

// One basement bell: polls the pointer itself and rings on a tap on its own collider
// (less than 15 pixels of movement), counting for the melody when it belongs to it. A
// solved bell holds the camera's swipe while it is pressed.
class ClickBell : public engine::Component {
 public:
  enum class Bell { None = 0, Bell1 = 1, Bell2, Bell3, Bell4, Bell5, Bell6 };
  static constexpr float kTapPixels = 15;
  static constexpr const char* kTag = "Bell";

  engine::Ref<BellManager> bellMan;
  bool isActive = false;
  engine::Ref<engine::GameObject> anim;   // the bell, "bellRing"
  engine::Ref<engine::GameObject> anim2;  // its clapper, "bellStickRing"
  engine::Ref<VerticalSwipeCam> _verticalSwipeHolder;
  engine::Ref<engine::GameObject> swipeH;
  Bell bell = Bell::None;
  std::string sound;
  engine::Vector3 mouseDownPosition{};
  bool isSecretMelody = true;
  bool solved = false;

  void Completed() { solved = true; }
  // Rings once without input.
  engine::Routine AllBells();

  void OnEnable() override;
  void Update() override;

 private:
  void Ring();
  void Swipe(bool on);
};

}  // namespace game
