/*
 * Poses the pyramid once, in Awake, and only when MachineListener::OpenedUp is already set.
 */
#include "levels/level1/pyramid_prepare.h"

#include "engine/core/transform.h"
#include "levels/level1/machine_listener.h"

namespace game {

void PyramidPrepare::Awake() {
  if (MachineListener::OpenedUp) transform()->SetLocalEulerAngles({kTilt, 0, solvedAngle});
}

}  // namespace game
