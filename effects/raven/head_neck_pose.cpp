/*
 * Turns the stored angles into rotations about z alone, with x and y at zero.
 */
#include "effects/raven/head_neck_pose.h"

namespace game {

engine::Quaternion HeadNeckPose::HeadRot() const {
  return engine::Quaternion::Euler(0, 0, headAngle);
}

engine::Quaternion HeadNeckPose::NeckRot() const {
  return engine::Quaternion::Euler(0, 0, neckAngle);
}

}  // namespace game
