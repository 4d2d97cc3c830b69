#pragma once

#include <span>

namespace game {

// The sliding sound's "percentage" for how fast a dragged part moves, shared by the
// slide and the vertical drags.
namespace DragSpeed {

// A range of speeds, open at both ends, and the value it gives.
struct Band {
  float above;  // exclusive
  float below;  // exclusive
  float value;
};

// The value of the band the speed falls in: 0 for no speed; a speed exactly on a bound
// between bands matches none and keeps `previous`.
float Lookup(std::span<const Band> bands, float speed, float previous);

// Speed in world units per second, by the slide's table (bounds 2, 10, 20 ... 100).
float Percentage(float speed, float previous);

// The part's speed over the last frame; 0 for a frame of no time.
float Measure(float distance, float frameTime);

}  // namespace DragSpeed

}  // namespace game
