/*
 * Builds the sky node with its rotation and ambient light, then a meteor emitter 60 units above
 * it. The emitter's particles, pause control and shower sit on the same object, and the shower
 * works the particles through the pause control.
 */
#include "scenes/pieces/hub_sky.h"

#include "effects/motion/meteor_shower.h"
#include "effects/motion/play_pause.h"
#include "effects/motion/rotators.h"
#include "effects/motion/set_ambient_light.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "framework/clock/clock.h"

namespace game {

using namespace engine;

HubSky BuildHubSky(SceneBuilder& b, GameObject* hub, const std::string& clockPath,
                   const Vector2& meteorHours, const Color& ambient) {
  HubSky out;
  SceneNode sky = b.Object("Sky", hub);
  out.root = sky;
  out.sky = sky.Add<Sky>();
  out.ambient = sky.Add<SetAmbientLight>([&](SetAmbientLight& a) { a.color = ambient; });

  SceneNode meteors = sky.Child("Meteors").At({0, 60, 0});
  meteors.Add<RotateMeteorEmitter>();
  out.meteors = meteors.Add<ParticleSystem>();
  GameObject* emitter = meteors;
  out.playPause = meteors.Add<PlayPause>([emitter](PlayPause& p) { p.bubbles = emitter; });
  // Comes after the pause control because the setup reads out.playPause, which would still be null
  // if the two steps were swapped.
  out.shower = meteors.Add<MeteorShower>([&](MeteorShower& m) {
    m.hours = meteorHours;
    m.playPause = out.playPause;
  });
  SCENE_LINK(b, out.shower, clock, clockPath);
  return out;
}

}  // namespace game
