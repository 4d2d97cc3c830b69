#pragma once

namespace engine {
class Scene;
}

namespace game {

// "ItemTest": one close-up room in front of the level canvas, with a poster (a sprite
// item), a book (a complex item with three double pages) and a clock that follows the
// room clock (a complex item); its back button leaves for a second room. The scripts and
// tests of the item views play it.
void BuildItemTestScene(engine::Scene& scene);

}  // namespace game
