#include "framework/scenes/scene_changer.h"

#include <utility>

#include "engine/core/scene.h"
#include "framework/scenes/fade_to_black.h"
#include "framework/scenes/scene_loading.h"

namespace game {

using namespace engine;

namespace {
Routine RunFade(Ref<FadeToBlack> fade, bool in) {
  FadeToBlack* f = fade.get();
  if (!f) co_return;
  // Kept apart from a conditional: a routine temporary inside one is not safe to await.
  Routine run = in ? f->FadeIn() : f->FadeOut();
  co_await std::move(run);
}
}  // namespace

void SceneChanger::Awake() { DontDestroyOnLoad(gameObject()); }

void SceneChanger::FadeIn() {
  if (FadeToBlack* f = fade.get()) StartRoutine(f->FadeIn());
}

Routine SceneChanger::SceneLoader() {
  Ref<SceneChanger> self = this;
  loading_ = true;
  Ref<FadeToBlack> cover = fade;
  // The loading scene must not go on to a stale target: this load adds its own scene.
  SceneLoading::sceneToLoad.clear();
  co_await SceneManager::LoadSceneAsync(SceneLoading::kLoadingScene);
  co_await RunFade(cover, false);
  co_await SceneManager::LoadSceneAsync("VornBrenna", LoadSceneMode::Additive);
  co_await RunFade(cover, true);
  co_await RunFade(cover, false);
  if (SceneChanger* s = self.get()) s->loading_ = false;
}

}  // namespace game
