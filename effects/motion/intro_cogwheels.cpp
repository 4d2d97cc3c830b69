/*
 * Two variants copy a minute hand's z angle to their own object and its negative to a second cog,
 * one in world space and one in local space. Both warn in Start and do nothing without a hand.
 */
#include "effects/motion/intro_cogwheels.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace game {

using namespace engine;

namespace {
void WarnIfNoHand(const Component& cogs, const Ref<Transform>& hand, const char* type) {
  if (!hand) {
    Debug::LogWarning("{0} on {1}: no minute hand set; the cogwheels stand still", type,
                      cogs.gameObject()->name());
  }
}
}  // namespace

// x and y are read once, so Update never reads back angles it wrote itself.
void RotateIntroCogwheels::Start() {
  const Vector3 own = transform()->eulerAngles();
  yRot = own.y;
  xRot = own.x;
  WarnIfNoHand(*this, minuteHand, "RotateIntroCogwheels");
}

void RotateIntroCogwheels::Update() {
  const Transform* hand = minuteHand.get();
  if (!hand) return;
  const float z = hand->eulerAngles().z;
  transform()->SetRotation(Quaternion::Euler(xRot, yRot, z));
  // The second cog also takes this object's x and y, not its own.
  if (Transform* cog = secondCog.get()) cog->SetRotation(Quaternion::Euler(xRot, yRot, -z));
}

void RotateIntroCogwheels2::Start() { WarnIfNoHand(*this, minuteHand, "RotateIntroCogwheels2"); }

void RotateIntroCogwheels2::Update() {
  const Transform* hand = minuteHand.get();
  if (!hand) return;
  const float z = hand->localEulerAngles().z;
  // This replaces the whole local rotation, so an x or y tilt from the scene is lost.
  transform()->SetLocalRotation(Quaternion::AngleAxis(z, Vector3::forward));
  if (Transform* cog = secondCog.get()) {
    cog->SetLocalRotation(Quaternion::AngleAxis(-z, Vector3::forward));
  }
}

}  // namespace game
