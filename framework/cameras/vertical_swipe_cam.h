#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/animation_curve.h"
#include "framework/input/swiping.h"
#include "interface/back_button.h"

namespace game {

class CinematicMove;

// The camera that the player swipes up and down a room.
class VerticalSwipeCam : public engine::Component, public BackButton::IVisibleButton {
 public:
  static inline bool AnimatingCam = false;  // animating to a height; blocks input

  float speed = 1;            // scales the three speeds below once at creation
  float moveMultiplier = 32;  // local units per viewport height swiped
  float maxSpeed = 2.4f;      // local units per frame
  float scrollWheelSpeed = 8;
  bool startingAtTop = true;
  float min = 0;               // lowest local height
  float max = 0;               // highest local height
  float buttonVisibility = 0;  // share of the range, from the start end, showing the back button
  engine::Ref<CinematicMove> cimematicMove;

  float height = 0;            // the current height within the range, 0 lowest to 1 highest
  float lastMouseY = 0;        // viewport height of the pointer
  float smoothMouseDelta = 0;  // applied per frame: the momentum
  bool swiping = false;
  engine::Ref<IAllowSwiping> iAllowSwiping;
  float xPos = 0;
  float zPos = 0;
  float minRange = 0;
  float maxRange = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Empty clears the gate.
  void SetSwipeAllow(IAllowSwiping* swipeAllow);
  // Eases from the current fraction to lerp (0 min, 1 max) over one second.
  void AnimateToHeight(float lerp);
  float GetLerp() const;  // world height between min and max, 0..1
  bool ButtonVisible() const override;
  bool MovementIsAllowed() const;
  // Stops the momentum at either limit.
  float YClamp(float yPos);
  void SetEditorPos(bool top);

 private:
  float LocalFraction() const;
  void Place(float y);
  engine::Routine HeightRoutine(float from, float to, std::uint32_t generation);

  bool animating_ = false;            // this camera's height animation runs
  std::uint32_t animGeneration_ = 0;  // a newer animation or a disable ends the older one
};

// A recording aid: drives its parent's VerticalSwipeCam along a curve, toggled by Space.
class CinematicMove : public engine::Component {
 public:
  float speed = 0.1f;  // range per second
  engine::AnimationCurve accelCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  bool moving = false;
  float lerp = 0;
  bool startingAtTop = true;

  void Awake() override;
  float GetLerp();
};

}  // namespace game
