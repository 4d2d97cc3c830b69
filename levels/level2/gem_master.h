#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "levels/level2/gem_stone.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace game {

class GemPos;

// The gem board of the clock machine: a pressed gem is swiped along one groove of its
// slot into a free neighbour, bumps short of an occupied one, and snaps into the nearer
// slot when let go. Solved when every gem rests on a slot of its own kind.
class GemMaster : public engine::Component {
 public:
  // One gem on the board.
  struct Gem {
    engine::Ref<engine::Transform> transform;
    GemStone gemstoneType = GemStone::None;
    engine::Ref<engine::Collider> coll;  // found on the transform
    engine::Ref<GemPos> currentGemPos;   // the slot it belongs to now
    engine::Ref<GemPos> otherGemPos;     // the slot the swipe aims at; empty for none
    bool blockedExit = false;            // that slot is occupied
    engine::Vector3 offset{};            // finger's plane point to the gem, at swipe start
    bool collision = false;              // the bump has sounded for this contact

    static constexpr float kStopShort = 0.28f;  // units short of an occupied slot

    bool ImOnRightPos() const;
    void Init(const std::vector<engine::Ref<GemPos>>& gemPositions);
    bool ThisIsMe(const engine::Collider* collider) const;
    // Chooses the groove nearest the swipe; false when the slot has none to follow.
    bool SwipeStart(engine::Vector2 dir, const std::vector<Gem>& gems);
    void Move();
    engine::Vector3 ScreenToPlanePos(engine::Vector2 screenPos) const;
    engine::Routine Snap();
  };

  std::vector<Gem> gems;
  std::vector<engine::Ref<GemPos>> positions;
  int touchGem = -1;  // index into gems of the gem last pressed; -1 for none
  bool swiping = false;
  bool swipeActived = false;
  engine::Vector2 swipeStartPos{};  // pixels
  float gemMovement = 0;            // smoothed local units a frame
  float mapMovement = 0;            // 0 to 1, sent as "drag_speed"

  static inline bool GemAnim = false;  // a gem snaps; input waits; cleared by every load

  bool Solved() const;
  Gem* TouchGem() { return touchGem >= 0 ? &gems[static_cast<std::size_t>(touchGem)] : nullptr; }

  void ControllOnOnTappedCollider(engine::Collider* collider, bool tapstart);
  void ControllOnOnSwipeStart(engine::Vector2 fingerpos, engine::Vector2 startPos);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::Routine MovingGemToPlace();

  bool snapping_ = false;  // this board's snap holds GemAnim
};

}  // namespace game
