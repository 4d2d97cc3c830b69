#pragma once

#include <string>

#include "engine/math/vector3.h"
#include "scenes/support/scene_builder.h"

namespace game {

class HowTo;

// "HowTo": the four how-to-play pages on the "Menu" layer under `parent` (the object at
// `parentPath`, a menu camera), `at` in its space: the device carousel, the tap or click
// page, the text page and the page with the link.
HowTo* BuildHowToPages(SceneBuilder& b, SceneNode parent, const std::string& parentPath,
                       const engine::Vector3& at);

}  // namespace game
