#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

// The first sister's zoom onto the clock machine: moves its own object (the room's
// camera) from the wide anchor to the close one on every entry, the very first time
// after a 2-second hold; moves back out at the raven step, and rests for good after.
class ZoomInRoom : public engine::Component {
 public:
  bool isActive = false;                       // not read
  engine::Ref<engine::GameObject> fromAnchor;  // the wide pose's position
  engine::Ref<engine::GameObject> toAnchor;    // the close pose's position
  engine::Ref<engine::GameObject> noteCol;     // not switched on by this component
  float duration = 0.2f;                // seconds of one move at full speed; 0 moves in one step
  bool day = false;                     // the day room's copy: no zoom there
  bool movedIt = false;                 // not read
  bool isSolved = false;                // the zoom is over for good
  engine::Vector3 mouseDownPosition{};  // not read
  engine::Ref<engine::Collider> col;    // not read

  static constexpr float kFirstHold = 2;  // seconds, once per save file

  void ZoomOut();

  void Awake() override;
  void OnEnable() override;

 private:
  engine::Routine MoveCam(engine::Vector3 startPos, engine::Vector3 endPos, bool linearIn);
  engine::Routine Wait();
};

}  // namespace game
