/*
 * Sorts the hub's objects into slices by bearing and hides them all, then shows those near the
 * facing direction. Sorting happens once per manager, in SortAhead or else in Awake, and
 * LateUpdate works from the stored lists. activeSegments must mirror what is really active,
 * because LateUpdate skips a slice whose flag already matches.
 */
#include "effects/lod/hub_segment_manager.h"

#include "effects/trees/toggle_hub_items.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/render/sprite_renderer.h"
#include "framework/clock/clock.h"

namespace game {

using engine::Mathf;

// So (1, 0, 0) gives 90 and (0, 0, -1) gives 180.
float HubSegmentManager::Bearing(const engine::Vector3& pos) {
  if (pos.x == 0 && pos.z == 0) return 0;
  // Left-handed, y up: a turn of +90 about y takes +z to +x.
  const float angle = Mathf::Atan2(pos.x, pos.z) * Mathf::Rad2Deg;
  return Mathf::Repeat(angle, 360.0f);
}

int HubSegmentManager::GetSegment(const engine::Vector3& pos) {
  return AngleToSegment(Bearing(pos));
}

// Takes angles of either sign: -30 becomes 330, and 330 / 15 is slice 22.
int HubSegmentManager::AngleToSegment(float angle) {
  // A hair below 0 repeats to 360 itself in floats: that is the last slice.
  const int segment = Mathf::FloorToInt(Mathf::Repeat(angle, 360.0f) / 15.0f);
  return Mathf::Clamp(segment, 0, segmentCount - 1);
}

bool HubSegmentManager::IsVisible(int ID, int segment) {
  for (int k = -extraRange; k <= extraRange; ++k) {
    // The remainder of a negative number is negative in C++, hence the second wrap: slice 0 with k
    // = -2 gives -2, then 22.
    if (((segment + k) % segmentCount + segmentCount) % segmentCount == ID) return true;
  }
  return false;
}

void HubSegmentManager::Add(engine::GameObject* go) {
  // Taken in the manager's frame, so a moved or turned hub sorts the same way.
  const engine::Vector3 pos = transform()->InverseTransformPoint(go->transform()->position());
  segments[static_cast<std::size_t>(GetSegment(pos))].emplace_back(go);
  go->SetActive(false);
}

void HubSegmentManager::Awake() {
  if (sortedBy_ != this) Sort();
  // Sorting left everything hidden, so all flags start false and the first LateUpdate shows the
  // visible slices.
  activeSegments.fill(false);
}

void HubSegmentManager::SortAhead() {
  if (sortedBy_ != this) Sort();
}

void HubSegmentManager::Sort() {
  sortedBy_ = this;
  for (auto& list : segments) list.clear();
  for (const auto& group : spriteGroups) {
    const engine::Transform* root = group.get();
    if (!root) continue;
    for (engine::SpriteRenderer* sprite :
         root->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
      Add(sprite->gameObject());
    }
  }
  for (const auto& group : objectGroups) {
    const engine::Transform* root = group.get();
    if (!root) continue;
    // Hiding a child leaves the children's order as it is.
    for (int i = 0; i < root->childCount(); ++i) Add(root->GetChild(i)->gameObject());
  }
}

void HubSegmentManager::LateUpdate() {
  float angle = 180;
  if (!lookAtWell) {
    if (const Clock* c = clock.get()) {
      angle = contentTurns ? -c->MinuteAngle() : c->MinuteAngle();
    } else {
      angle = 0;
      saidNoClock_.Warn("HubSegmentManager on {0}: no clock set; facing 0 degrees",
                        gameObject()->name());
    }
  }
  currentSegment = AngleToSegment(angle);
  for (int id = 0; id < segmentCount; ++id) {
    // A step from slice 0 to 1 hides 22 and shows 3; with ToggleHubItems::show off, all slices
    // hide.
    const bool show = IsVisible(id, currentSegment) && ToggleHubItems::show;
    bool& shown = activeSegments[static_cast<std::size_t>(id)];
    if (show == shown) continue;
    shown = show;
    for (const auto& ref : segments[static_cast<std::size_t>(id)]) {
      if (engine::GameObject* go = ref.get()) go->SetActive(show);
    }
  }
}

}  // namespace game
