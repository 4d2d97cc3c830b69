#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"

namespace engine {
class Animator;
class Material;
class Transform;
}  // namespace engine

namespace game {

class Raven_Fingers;

// One wing: poses its own animator's fold ("UnFold") at once each frame, then flaps the
// first three segments, swings the wing open and moves the shoulder on top of that pose.
// The segments must be keyed by the wing's animator, which rewrites them at every
// evaluation; the offsets multiply onto what it wrote.
class Raven_Wing : public engine::Component {
 public:
  struct WingPart {
    engine::Ref<engine::Transform> transfrom;
    float multi = 0;   // flap amplitude, degrees
    float offset = 0;  // flap phase per segment index, radians
  };

  std::vector<WingPart> parts;  // shoulder outwards; the first three move
  engine::Ref<engine::Animator> animator;
  float open = 0;  // 0 folded .. 1 unfolded
  float turn = 0;  // degrees about the wing's forward axis, -90..90
  float flap = 0;  // 0..1
  bool left = false;
  bool dontTint = false;  // the default material even for the right wing
  engine::Ref<Raven_Fingers> fingers;
  engine::Ref<engine::Transform> shoulder;
  engine::Vector2 closedShoulder;
  engine::Vector2 openShoulder;
  std::shared_ptr<engine::Material> defaultSprite;
  std::shared_ptr<engine::Material> backWingMat;
  float time = 0;  // flap phase in cycles

  static const int UnFold;

  int Side() const { return left ? 1 : -1; }

  void OnEnable() override;
  void Update() override;

 private:
  float animTime_ = 0;  // time in radians
};

}  // namespace game
