#pragma once

namespace engine {
class GameObject;
}

namespace game {

class SceneBuilder;

// The developers' debug canvas, hidden until F8: buttons that switch the effects and the
// scenery, the frame counter and the wind read-out; beside it (so F8 and R still act
// while it is hidden) the keys object with DebugCanvasToggle and RestartLevel. Adds an
// event system when the scene has none. Returns the canvas.
engine::GameObject* BuildDebugCanvas(SceneBuilder& b);

// The free camera's object with its own camera, unless one already rides along.
void BuildFancyCam(SceneBuilder& b);

}  // namespace game
