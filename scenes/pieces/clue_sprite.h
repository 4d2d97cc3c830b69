#pragma once

#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace game {

// A square sprite `units` wide named after what it shows ("intro_face_brenna_hour_3"):
// nothing is drawn, so the name is what a player's screen carries. Its texture is a few
// pixels only, as nothing reads them.
std::shared_ptr<engine::Sprite> ClueSprite(const std::string& name, float units);

}  // namespace game
