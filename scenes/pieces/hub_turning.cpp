/*
 * Builds the ring that turns, with its clock and the swipe control that ties the hub to that
 * clock, and places buildings on it. BuildHubTurning must run first, since BuildHubBuilding hangs
 * its node under the ring it returns.
 */
#include "scenes/pieces/hub_turning.h"

#include <cmath>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "framework/cameras/move_camera_swipe.h"
#include "framework/clock/clock.h"
#include "framework/clock/clock_displays.h"
#include "framework/rooms/hub.h"

namespace game {

using namespace engine;

Vector3 HubTurning::Spot(int quarter, float height) {
  // A quarter is 90 degrees in radians. Rounding removes the tiny remainders of sine and cosine,
  // so quarter 1 lands on x 20 and z 0 exactly.
  const float radians = static_cast<float>(quarter) * 1.5707964f;
  return {std::round(kRadius * std::sin(radians)), height, std::round(kRadius * std::cos(radians))};
}

Vector3 HubTurning::FacingCentre(int quarter) {
  // Quarter 1 stands on +x and is turned by 90 degrees, which points its -z side back along -x to
  // the centre.
  return {0, 90.0f * static_cast<float>(quarter), 0};
}

HubTurning BuildHubTurning(SceneBuilder& b, Hub* hub) {
  HubTurning out;
  SceneNode turn = b.Object("Turn", hub->gameObject());
  out.turn = turn;

  // High over the north building, so it shows at every facing's start.
  SceneNode clockNode = turn.Child("HubClock").At(HubTurning::Spot(0, 7));
  out.clock = clockNode.Add<Clock>();
  Transform* hour = clockNode.Child("HourHand")->transform();
  Transform* minute = clockNode.Child("MinuteHand")->transform();
  clockNode.Add<ClockHandles>([&](ClockHandles& h) {
    h.clock = out.clock;
    h.hourHandle.transform = hour;
    h.minuteHandle.transform = minute;
  });

  out.swipe = turn.Add<MoveCameraSwipe>([&](MoveCameraSwipe& s) {
    s.hub = hub;
    s.clock = out.clock;
  });
  return out;
}

GameObject* BuildHubBuilding(SceneBuilder& b, const HubTurning& turning, std::string name,
                             int quarter, const Vector3& size) {
  SceneNode node = b.Object(std::move(name), turning.turn)
                       .At(HubTurning::Spot(quarter, size.y * 0.5f - 3))
                       .Rotated(HubTurning::FacingCentre(quarter))
                       .Layer("CastOrder0");
  node.Add<BoxCollider>([&](BoxCollider& c) { c.size = size; });
  return node;
}

}  // namespace game
