#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"
#include "framework/input/swiping.h"

namespace engine {
class Collider;
}

namespace game {

// A part slid left and right along world x between two limits under the finger (the
// level-1 well lid), with a sliding sound that follows its speed. A tap wiggles it a
// little to the left and back, a hint that it slides. The press comes from the input
// service, so its blocking applies; hold and release are read from the pointer.
class DragHorizontal : public engine::Component, public IForbidSwiping {
 public:
  static constexpr float kWiggleLength = 0.1f;  // world x

  DragHorizontal() : DragHorizontal(kWiggleLength) {}

  engine::Vector3 screenSpace{};  // the part on screen at the grab; its z is the depth
  engine::Vector3 offset{};       // world: part minus the finger's world point at the grab
  std::string eventAurixStart;    // the sliding loop, on the part's own object
  std::string eventAUrixStop;
  float min = 0;  // world x of the slide's ends
  float max = 0;
  float opening = 0;      // 1 at min, 0 at max; recomputed only while held
  float duration = 0.2f;  // seconds, each half of the tap wiggle
  float posY = 0;         // world y before the first frame, kept while sliding
  engine::Vector3 previousPos{};
  engine::Vector3 mouseDownPosition{};  // pixels
  float percentageVal = 0;              // world units per second over the last frame
  float percentageValNew = 0;           // the last "percentage" sent
  bool sound = false;  // the sliding loop is on; false makes the next frame post its stop
  bool isActive = false;
  bool SwipingForbidden = false;  // the finger went over 3 mm sideways during this press
  engine::Ref<engine::Collider> coll;
  engine::Vector3 fromAnchor{};  // the tap wiggle's ends (world)
  engine::Vector3 toAnchor{};

  float wiggleLength() const { return wiggleLength_; }

  bool SwipingIsForbidden() const override { return SwipingForbidden; }

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  // The tap wiggle: to endPos over `duration`, and back. Not stopped by a new grab.
  engine::Routine ThereAndBackAgain(engine::Vector3 startPos, engine::Vector3 endPos);

 protected:
  explicit DragHorizontal(float wiggleLength) : wiggleLength_(wiggleLength) {}

 private:
  void onTappedCollider(engine::Collider* collider, bool tapStart);
  engine::Vector3 FingerWorldPoint() const;

  float wiggleLength_;
};

}  // namespace game
