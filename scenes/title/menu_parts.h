#pragma once

#include <memory>
#include <string>

#include "engine/math/vector3.h"
#include "scenes/support/scene_builder.h"

namespace engine {
class Sprite;
}

namespace game {

// Small parts of the menus of the title and the levels.

// A plain square picture: the art itself is not part of the code.
std::shared_ptr<engine::Sprite> SquareSprite(const std::string& name, int size);

// A localized, centred world text on `layer` ("Default" on the title, "Menu" under a
// menu camera).
SceneNode Caption(SceneNode parent, std::string name, const char* id, const char* layer,
                  const engine::Vector3& at = {}, float fontSize = 6);

}  // namespace game
