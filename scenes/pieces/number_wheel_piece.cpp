/*
 * Lays out a row of wheels centred on a root object and returns the root with its wheels and
 * triggers in index order. Each combination wheel is handed the trigger built just before it; a
 * row of plain wheels leaves the trigger list empty.
 */
#include "scenes/pieces/number_wheel_piece.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "puzzles/combination_wheel.h"
#include "puzzles/number_wheel.h"
#include "scenes/pieces/wheel_piece.h"

namespace game {

using namespace engine;

namespace {

constexpr float kWheelRadius = 0.6f;
constexpr float kTriggerDepth = 1;  // behind the wheel, along +z

}  // namespace

NumberWheelRow BuildNumberWheels(SceneBuilder& b, GameObject* parent, const Vector3& localPosition,
                                 int count, bool combination, float spacing, std::string name) {
  NumberWheelRow row;
  row.root = b.Object(std::move(name), parent).At(localPosition);
  // Centres the row on the root: three wheels 1.5 apart stand at -1.5, 0 and 1.5. A single wheel
  // lands on 0.
  const float first = -spacing * static_cast<float>(count - 1) * 0.5f;
  for (int i = 0; i < count; ++i) {
    const Vector3 at{first + spacing * static_cast<float>(i), 0, 0};
    const std::string index = std::to_string(i);
    if (!combination) {
      row.wheels.push_back(BuildWheel<NumberWheel>(b, "Wheel" + index, row.root, at, kWheelRadius));
      continue;
    }
    SceneNode trigger = b.Object("Trigger" + index, row.root).At(at + Vector3(0, 0, kTriggerDepth));
    trigger.Add<BoxCollider>([](BoxCollider& c) {
      c.isTrigger = true;
      // As wide and high as the wheel itself: 1.2 units each way.
      c.size = {2 * kWheelRadius, 2 * kWheelRadius, 0.5f};
    });
    row.triggers.push_back(trigger);
    row.wheels.push_back(BuildWheel<CombinationWheel>(
        b, "Wheel" + index, row.root, at, kWheelRadius,
        [&trigger](CombinationWheel& w) { w.trigger = trigger.get(); }));
  }
  return row;
}

}  // namespace game
