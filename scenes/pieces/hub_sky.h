#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "scenes/support/scene_builder.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace game {

class MeteorShower;
class PlayPause;
class SetAmbientLight;
class Sky;

struct HubSky {
  engine::GameObject* root = nullptr;
  Sky* sky = nullptr;
  SetAmbientLight* ambient = nullptr;
  engine::ParticleSystem* meteors = nullptr;
  PlayPause* playPause = nullptr;
  MeteorShower* shower = nullptr;
};

// "Sky" under hub, turning slowly and setting the hub's ambient light, with its
// "Meteors" emitter that turns too and falls while the clock at clockPath shows an hour
// within meteorHours (first and last, inclusive).
HubSky BuildHubSky(SceneBuilder& b, engine::GameObject* hub, const std::string& clockPath,
                   const engine::Vector2& meteorHours, const engine::Color& ambient);

}  // namespace game
