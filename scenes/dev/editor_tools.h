#pragma once

namespace engine {
class Scene;
}

namespace game {

// With the runner's --editor (Application::isEditor), every scene loaded from now on gets
// the debug canvas and the keys beside it, and the first one the free camera, which then
// rides along through every later scene. Without it, does nothing: a player's run never
// carries them. Call once per engine, before the first scene loads.
void InstallEditorTools();

// What the installer adds to one scene (also for tests).
void AddEditorTools(engine::Scene& scene);

}  // namespace game
