/*
 * Enables the noise-and-grain effect on the same object once, in Awake, or warns when there is
 * none.
 */
#include "effects/motion/enable_cam_noise.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/platform/application.h"
#include "engine/render/image_effects.h"
#include "framework/core/game_manager.h"

namespace game {

using namespace engine;

void EnableCamNoise::Awake() {
  // The editor passes whatever IsMobilePlatform says; elsewhere a mobile platform leaves early.
  if (!Application::isEditor() && GameManager::IsMobilePlatform()) return;
  if (auto* noise = GetComponent<NoiseAndGrain>()) {
    noise->SetEnabled(true);
  } else {
    Debug::LogWarning("EnableCamNoise on {0}: no noise-and-grain effect", gameObject()->name());
  }
}

}  // namespace game
