#pragma once

namespace engine {
class GameObject;
}

namespace game {

class RavenEngine;
class SceneBuilder;

// The level-1 hub raven: RavenEngine with the raven template and the hub's landing
// spots (four of them "CoolSpot", one per quarter turn of the view), under the hub's
// turning object. It removes itself on the first sister's device.
RavenEngine* BuildHubRaven(SceneBuilder& b, engine::GameObject* hubTurningObject);

}  // namespace game
