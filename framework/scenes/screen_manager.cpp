#include "framework/scenes/screen_manager.h"

#include <utility>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "framework/scenes/fade_sprite.h"
#include "framework/scenes/loading_scene_manager.h"
#include "framework/scenes/scene_loading.h"

namespace game {

using namespace engine;

namespace {
Routine CoverFade(Ref<FadeSprite> cover, bool in) {
  FadeSprite* c = cover.get();
  if (!c) co_return;
  // Kept apart from a conditional: a routine temporary inside one is not safe to await.
  Routine fade = in ? c->FadeIn() : c->FadeOut();
  co_await std::move(fade);
}
}  // namespace

void ScreenManager::BeginBrenna() { StartRoutine(LoadSceneAsync("VornBrenna")); }
void ScreenManager::BeginIsolde() { StartRoutine(LoadSceneAsync("VarnIsolde")); }

Routine ScreenManager::LoadSceneAsync(std::string sceneName) {
  Ref<FadeSprite> cover = m_blackScreenCover;
  co_await CoverFade(cover, true);
  // The loading scene must not go on to a stale target: this load adds its own scene.
  SceneLoading::sceneToLoad.clear();
  co_await SceneManager::LoadSceneAsync(SceneLoading::kLoadingScene);
  co_await CoverFade(cover, false);
  const double endTime = Time::timeAsDouble() + m_minDuration;
  co_await SceneManager::LoadSceneAsync(sceneName, LoadSceneMode::Additive);
  while (Time::timeAsDouble() < endTime) co_await NextFrame();
  co_await CoverFade(cover, true);
  LoadingSceneManager::UnloadLoadingScene();
  co_await CoverFade(cover, false);
}

}  // namespace game
