#pragma once

namespace engine {
class Image;
}

namespace game {

// The look the developer buttons share: white while what they switch is on, grey while off.
// An empty image is left alone.
void ShowToggleLook(engine::Image* image, bool on);

}  // namespace game
