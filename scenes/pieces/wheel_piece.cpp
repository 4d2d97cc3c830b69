/*
 * Builds two kinds of turning part on top of BuildWheel: a pair of cogwheels that refer to each
 * other, and a single wheel linked to a swipe camera. The pair is cross-wired only once both gears
 * exist, since each needs the other's object.
 */
#include "scenes/pieces/wheel_piece.h"

#include <utility>

#include "engine/core/game_object.h"
#include "framework/sound/sound_wheel.h"
#include "puzzles/rot_wheel.h"
#include "puzzles/rotate_clock_cogwheel.h"

namespace game {

using namespace engine;

namespace {

constexpr int kTeeth = RotateClockCogwheel::kSteps;  // a click per snap step

}  // namespace

CogwheelPair BuildCogwheelPair(SceneBuilder& b, GameObject* parent, const Vector3& localPosition,
                               std::string clickSound, float spacing, std::string name) {
  CogwheelPair pair;
  pair.root = b.Object(std::move(name), parent).At(localPosition);
  // The gears sit half the spacing either side of the root: the default 2.5 puts them at x = -1.25
  // and 1.25.
  const float half = spacing * 0.5f;
  pair.left = BuildWheel<RotateClockCogwheel>(b, "Left", pair.root, {-half, 0, 0}, 1,
                                              [](RotateClockCogwheel& g) { g.left = true; });
  pair.right = BuildWheel<RotateClockCogwheel>(b, "Right", pair.root, {half, 0, 0});
  pair.clicks = pair.right->gameObject()->AddComponent<SoundWheel>();
  pair.clicks->division = kTeeth;
  pair.clicks->triggerAngle = 360.0f / kTeeth;  // the whole slice: each new step clicks
  pair.clicks->brennaSound = clickSound;
  // The move must stay at this last use, as the line above still copies the same string.
  pair.clicks->isoldeSound = std::move(clickSound);
  pair.left->cogWheel = pair.right->gameObject();
  pair.right->cogWheel = pair.left->gameObject();
  return pair;
}

RotWheel* BuildRotWheel(SceneBuilder& b, std::string name, GameObject* parent,
                        const Vector3& localPosition, std::string swipeCameraPath) {
  RotWheel* wheel = BuildWheel<RotWheel>(b, std::move(name), parent, localPosition);
  SCENE_LINK(b, wheel, swipeH, std::move(swipeCameraPath));
  return wheel;
}

}  // namespace game
