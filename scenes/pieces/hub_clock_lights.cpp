/*
 * Hangs four hour lights and a gears object on a clock face and hands them back together. The
 * lights start inactive and are passed to EnableClockLights; the gears are linked to their clock
 * by path.
 */
#include "scenes/pieces/hub_clock_lights.h"

#include "effects/lights/enable_clock_lights.h"
#include "effects/motion/gears.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "framework/clock/clock.h"

namespace game {

using namespace engine;

HubClockLights BuildHubClockLights(SceneBuilder& b, GameObject* clockFace,
                                   const std::string& clockPath, float radius,
                                   const Vector3& lightScale) {
  HubClockLights out;
  // The order matters: indices 0 to 3 are handed out below as time12, time3, time6 and time9. With
  // radius 2, "Time9" sits at x -2.
  const struct {
    const char* name;
    Vector3 at;
  } hours[4] = {{"Time12", {0, radius, 0}},
                {"Time3", {radius, 0, 0}},
                {"Time6", {0, -radius, 0}},
                {"Time9", {-radius, 0, 0}}};
  SceneNode lights = b.Object("ClockLights", clockFace);
  for (int i = 0; i < 4; ++i) {
    SceneNode hour = lights.Child(hours[i].name).At(hours[i].at).Scaled(lightScale).Inactive();
    hour.Add<SpriteRenderer>();
    out.hours[static_cast<std::size_t>(i)] = hour;
  }
  out.lights = lights.Add<EnableClockLights>([&](EnableClockLights& l) {
    l.time12 = out.hours[0];
    l.time3 = out.hours[1];
    l.time6 = out.hours[2];
    l.time9 = out.hours[3];
    // The same scale the lights are built with, so both must change together.
    l.maxScale = lightScale;
  });
  out.gears = b.Object("Gears", clockFace).Add<Gears>();
  SCENE_LINK(b, out.gears, clock, clockPath);
  return out;
}

}  // namespace game
