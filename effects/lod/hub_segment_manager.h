#pragma once

#include <array>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "framework/core/horvik_singleton.h"
#include "framework/core/warn_once.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class Clock;

// Cuts a hub into 24 slices of 15 degrees round its centre and keeps only the five
// slices about the facing direction (the hub clock's minute angle) active. The content
// is sorted into slices once, when the manager is created; a frame touches only the
// slices whose visibility changed.
class HubSegmentManager : public HorvikSingleton<HubSegmentManager> {
 public:
  static constexpr int segmentCount = 24;
  static constexpr int extraRange = 2;  // slices shown on each side of the current one

  engine::Ref<Clock> clock;  // its minute angle is the facing direction; empty: 0 (warned once)
  bool lookAtWell = false;   // face 180 degrees whatever the clock says
  // The content turns by the clock's angle under a camera that stays (the level scenes'
  // hubs turn their ring): the view then faces the opposite bearing in the content's frame.
  bool contentTurns = false;
  // Every sprite renderer in these hierarchies is one slice object.
  std::vector<engine::Ref<engine::Transform>> spriteGroups;
  // Every direct child of these is one slice object.
  std::vector<engine::Ref<engine::Transform>> objectGroups;

  std::array<std::vector<engine::Ref<engine::GameObject>>, segmentCount> segments;
  std::array<bool, segmentCount> activeSegments{};
  int currentSegment = 0;

  // The slice of a world position by its bearing round the vertical axis from +z.
  static int GetSegment(const engine::Vector3& pos);
  // floor(angle brought into [0, 360) / 15).
  static int AngleToSegment(float angle);
  // Whether slice ID lies within extraRange of segment, round the wrap (23 neighbours 0).
  static bool IsVisible(int ID, int segment);
  // The bearing of pos round the vertical axis from +z, degrees in [0, 360); 0 on the axis.
  static float Bearing(const engine::Vector3& pos);

  // Sorts the groups into slices by their positions in the manager's frame (the world's
  // for a manager at the origin) and hides them; the base's scene search does not run.
  void Awake() override;
  void LateUpdate() override;
  // The same sorting ahead of Awake, while the hub is hidden, so the hub's first showing
  // has none to do; nothing once sorted.
  void SortAhead();

 private:
  void Sort();
  void Add(engine::GameObject* go);
  // The manager that sorted: a copy sorts its own groups again.
  const HubSegmentManager* sortedBy_ = nullptr;
  WarnOnce saidNoClock_;
};

}  // namespace game
