#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Transform;
}

namespace game {

class FaceCenter;
class SpriteLODUpdate;
class SpriteSortHelp;

// One animated tree: a chain of pieces, trunk to top, bending with the wind, swaying
// and stretching with gusts. A pooled copy is parked far below the hub or lent to one
// hub segment; the tree animator (or a background group) drives it each frame.
class TreeAnim : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Transform>> pieces;  // trunk to top
  std::vector<float> angles;                           // current bend per piece, degrees
  std::vector<float> scale;                            // local x scale per piece at set-up

  float windMin = 0;          // bend by the wind, degrees per unit of wind, calm gust
  float windMax = 0;          // the same in a full gust
  float windChangeSpeed = 1;  // gust noise per second of wind time
  float windFactor = 0;       // the current gust, 0..1

  float swayAmount = 0;  // degrees
  float swaySpeed = 1;   // radians per second of wind time
  float swayOffset = 0;  // phase step from piece to piece

  float randomAmount = 0;  // degrees
  float randomSpeed = 1;
  float randomOffset = 0;
  float randomSeed = 0;  // 0..1, drawn at set-up

  float placementOffset = 0;  // phase given by where the tree was placed
  bool active = false;        // lent to a segment

  engine::Ref<FaceCenter> faceCenter;
  std::vector<engine::Ref<SpriteSortHelp>> sortHelper;
  std::vector<engine::Ref<SpriteLODUpdate>> spriteLods;

  // The world position of a parked tree.
  static constexpr engine::Vector3 kParked{0, -10000, 0};

  // Chains the pieces (each the child of the one before, keeping its world pose) and
  // takes their scales; draws randomSeed.
  void Setup();
  // One frame of the sway at wind time animTime; newSet jumps to the pose at once.
  void AnimUpdate(float animTime, float windDir, bool newSet);
  // Stands the tree at pos, scaled by its distance, faced, sorted and at its level of detail.
  void SetActive(const engine::Vector3& pos, float animOffset);
  void SetInActive();

  static float OwnLerp(float a, float b, float t) { return (b - a) * t + a; }
};

}  // namespace game
