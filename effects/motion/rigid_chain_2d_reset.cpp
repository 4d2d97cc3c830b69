/*
 * Records each body's local position in Awake and puts the bodies back from that record. OnDisable
 * resets at once, while OnEnable only raises a flag that the next FixedUpdate consumes.
 */
#include "effects/motion/rigid_chain_2d_reset.h"

#include <cstddef>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/physics2d/rigidbody2d.h"

namespace game {

using namespace engine;

void RigidChain2DReset::Awake() {
  rigidBodys.clear();
  localPos.clear();
  for (Rigidbody2D* body : gameObject()->GetComponentsInChildren<Rigidbody2D>(false)) {
    // Both lists grow together: localPos[i] belongs to rigidBodys[i].
    rigidBodys.emplace_back(body);
    localPos.push_back(body->transform()->localPosition());
    body->Sleep();
  }
}

void RigidChain2DReset::OnEnable() { freeze = true; }

void RigidChain2DReset::FixedUpdate() {
  if (!freeze) return;
  freeze = false;
  ResetBodies();
}

void RigidChain2DReset::OnDisable() { ResetBodies(); }

void RigidChain2DReset::ResetBodies() {
  for (std::size_t i = 0; i < rigidBodys.size(); ++i) {
    Rigidbody2D* body = rigidBodys[i].get();
    // A destroyed body is skipped but keeps its slot, so the indices still match.
    if (!body) continue;
    Transform* t = body->transform();
    t->SetLocalRotation(Quaternion::identity);
    t->SetLocalPosition(localPos[i]);
    // Without clearing both velocities the chain would carry its old swing into the rest pose.
    body->SetVelocity(Vector2(0, 0));
    body->SetAngularVelocity(0);
    body->Sleep();
  }
}

}  // namespace game
