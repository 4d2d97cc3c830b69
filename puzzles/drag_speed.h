#pragma once

namespace game {

// The sliding sound's "percentage" for how fast a dragged part moves, shared by the
// slide and the vertical drags.
namespace DragSpeed {

// Speed in world units per second. Each band is open at both ends: a speed exactly on
// a bound between bands (2, 10, 20 ... 100) matches none and keeps `previous`.
float Percentage(float speed, float previous);

// The part's speed over the last frame; 0 for a frame of no time.
float Measure(float distance, float frameTime);

}  // namespace DragSpeed

}  // namespace game
