#pragma once

#include <vector>

#include "engine/math/vector3.h"
#include "scenes/support/scene_builder.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

class BirdBeakAnim;
class GearTurn;
class GearTwitch;
class MechAnimEnable;
class MechBeak;
class MechNeck;
class VerticalSwipeCam;

struct BirdPiece {
  MechAnimEnable* wake = nullptr;  // "Bird"
  BirdBeakAnim* song = nullptr;    // "BirdBody", the tap target
  engine::Animator* animator = nullptr;
  MechBeak* beak = nullptr;
  MechNeck* neck = nullptr;
  std::vector<GearTurn*> gears;
  std::vector<GearTwitch*> twitches;
};

// The wake-up clip's length; its last event starts the moving parts.
inline constexpr float kBirdWakeSeconds = 2;

// The mechanical bird on its perch ("BirdPerch"): body with its gears and the twitching
// wing and tail, the neck with throat and hinge, the head with beak, brows and eye light.
BirdPiece BuildBirdPiece(SceneBuilder& b, engine::GameObject* parent,
                         const engine::Vector3& localPosition, VerticalSwipeCam* cam);

}  // namespace game
