/*
 * Answers platform queries, partly from a flag stored when the manager is initialized and partly
 * by asking the engine each time.
 */
#include "framework/core/game_manager.h"

#include "engine/platform/application.h"

namespace game {

void GameManager::Initialize() {
  ManagerSingleton<GameManager>::Initialize();
  isInHandheldMode = engine::Application::isMobilePlatform();
}

bool GameManager::IsAMobilePlatform() const { return engine::Application::isMobilePlatform(); }

bool GameManager::IsMobilePlatform() {
  // Called only so that the manager exists afterwards; the answer does not use it.
  Instance();
  return engine::Application::isMobilePlatform();
}

bool GameManager::IsHandheldPlatform() { return Instance()->isInHandheldMode; }

}  // namespace game
