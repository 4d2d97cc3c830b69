/*
 * Hooks the developers' canvas and free camera into scene loading, but only when running as the
 * editor. The installer registers one listener, which hands each scene loaded in Single mode to
 * AddEditorTools, where the objects are built.
 */
#include "scenes/dev/editor_tools.h"

#include "devtools/debug_canvas_toggle.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/platform/application.h"
#include "scenes/dev/debug_canvas.h"
#include "scenes/support/scene_builder.h"

namespace game {

using namespace engine;

void InstallEditorTools() {
  if (!Application::isEditor()) return;
  SceneManager::AddSceneLoadedListener([](Scene& scene, LoadSceneMode mode) {
    // A scene loaded in another mode gets no tools of its own.
    if (mode == LoadSceneMode::Single) AddEditorTools(scene);
  });
}

void AddEditorTools(Scene& scene) {
  Engine::Get().Build(&scene, [&] {
    SceneBuilder b(scene);
    // A developer scene that carries its own canvas keeps it.
    if (!FindObjectOfType<DebugCanvasToggle>()) BuildDebugCanvas(b);
    BuildFancyCam(b);
  });
}

}  // namespace game
