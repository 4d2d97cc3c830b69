/*
 * Turns the needle and its gear towards the magnet, then tests the needle's direction against the
 * aim. Just changes of that result reach the manager.
 */
#include "levels/level2/follow_magnet.h"

#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "levels/level2/clock_shop_clock_manager.h"

namespace game {

using namespace engine;

void FollowMagnet::Update() {
  const Transform* toMagnet = magnetAim.get();
  const Transform* aim = needleAim.get();
  if (!toMagnet || !aim) return;
  const Vector3 own = transform()->position();
  const Vector3 m = (toMagnet->position() - own).normalized();
  const Quaternion turn = Quaternion::FromToRotation(Vector3::up, m);
  if (Transform* g = miniGear.get()) g->SetRotation(turn);
  transform()->SetRotation(turn);
  const Vector3 n = (aim->position() - own).normalized();
  const bool met = Vector3::Dot(m, n) > threshhold;
  // Without this check the count would rise on every frame the aim is met; entered pairs each
  // AddInt with one later RemoveInt.
  if (met == entered) return;
  entered = met;
  if (ClockShopClockManager* man = clockMan.get()) {
    if (met) {
      man->AddInt();
    } else {
      man->RemoveInt();
    }
  }
}

}  // namespace game
