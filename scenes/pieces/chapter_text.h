#pragma once

#include "scenes/support/scene_builder.h"

namespace engine {
class Camera;
}

namespace game {

class ChapterTextAnim;

// "ChapterText" under `camera`, six units in front of it: the chapter texts' typed
// line with its backdrop ("Blob") and the continue arrow ("Arrow", a collider on the
// default layer, hidden until a text has been typed). The arrow is cast through the
// same camera, so the main camera's tap on it is the one the text waits for.
ChapterTextAnim* BuildChapterText(SceneBuilder& b, engine::Camera* camera);

}  // namespace game
