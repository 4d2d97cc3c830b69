#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"
#include "puzzles/door_identifier.h"

namespace engine {
class Collider;
}

namespace game {

// A small hinged door (the calendar's, the post boxes') swung about its local y with
// horizontal strokes within limits, and swung wide open by its puzzle once solved; a
// door whose puzzle was solved in an earlier run starts open. The press comes from the
// input service, so its blocking applies; hold and release are read from the pointer.
class DragCalendarDoor : public engine::Component {
 public:
  static constexpr float kOpenAngle = 111;  // degrees, local y
  static constexpr float kOpenSeconds = 2;

  float minAng = 0;  // degrees, the local y range under the finger
  float maxAng = 0;
  float angleMulti = -150;  // degrees of aim per screen width of stroke
  float speed = 0;          // fraction of the way to the aim per second
  std::string sound;        // posted on the door when it is let go
  float angle = 0;          // degrees, local y shown
  float aimAngle = 0;       // degrees, where the strokes put it
  bool isActive = false;
  engine::Vector3 oldFingerPos{};  // pixels, last frame while held
  bool clicked = false;            // until the first grab the door is left as placed
  bool isAnimating = false;        // the opening runs; presses are ignored
  engine::Ref<engine::Collider> coll;
  DoorIdentifier doorIdentifier = DoorIdentifier::Calendar;

  // Its puzzle is solved: swings the door open from 0 over two seconds.
  void OpenCalendar();
  engine::Routine RotateOpen();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void onTappedCollider(engine::Collider* collider, bool tapStart);
  bool Solved() const;
};

}  // namespace game
