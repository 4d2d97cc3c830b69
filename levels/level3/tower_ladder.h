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

class Ladder;
class TowerText;
class VerticalSwipeCam;

// One ladder of the tower: a tap lowers it, shows its sister's text and, 1.5 s on, lets
// the camera climb further and wakes the next ladder's tap target.
class TowerLadder : public engine::Component {
 public:
  static inline bool LadderMoving = false;  // 1.5 s while a ladder lowers; blocks input
  static constexpr float kWait = 1.5f;
  static constexpr float kTapPixels = 15;  // a press that moves this far lowers nothing

  engine::Ref<Ladder> ladder;
  engine::Ref<VerticalSwipeCam> vCam;  // the tower camera
  engine::Ref<TowerText> text;
  engine::Ref<engine::GameObject> nextLadder;  // inactive until this ladder is down
  float curMaxCam = 0;                         // the camera's top while this ladder is up
  float maxCam = 0;                            // and once it is down
  bool isLast = false;
  bool isOld = false;     // already down
  bool isActive = false;  // a press on the ladder is in progress
  engine::Vector3 mouseDownPosition;
  engine::Ref<engine::Collider> col;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void DestroyScriptInstance();

 private:
  engine::Routine Wait();
  // What the wait does at its end; also when the tower is left before it.
  void Landed();

  bool waiting_ = false;
};

}  // namespace game
