/*
 * Stacks copies of one segment into a column at start. extendList is the only record of the
 * copies: DestroyExtends works from it, and a rebuild clears it first.
 */
#include "framework/story/tower_test.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace game {

using namespace engine;

void TowerTest::Start() { CreateExtends(); }

void TowerTest::CreateExtends() {
  DestroyExtends();
  Transform* segment = extend.get();
  if (!segment) {
    if (height > 0) Debug::LogWarning("TowerTest on {0}: no segment to copy", gameObject()->name());
    return;
  }
  for (int row = 0; row < height; ++row) {
    // Worked out in this object's local space, then turned into a world position: row 0 lies 19.54
    // up, row 2 at 19.54 + 2 * 12.9 = 45.34.
    const Vector3 at = transform()->TransformPoint(
        Vector3(0, extendHeight * static_cast<float>(row) + kBaseHeight, 0));
    GameObject* copy = Instantiate(segment->gameObject());
    copy->transform()->SetPositionAndRotation(at, segment->rotation());
    extendList.emplace_back(copy->transform());
  }
}

void TowerTest::DestroyExtends() {
  for (const Ref<Transform>& entry : extendList) {
    if (Transform* t = entry.get()) Destroy(t->gameObject());
  }
  extendList.clear();
}

}  // namespace game
