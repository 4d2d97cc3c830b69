#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/core/singleton.h"

namespace game {

class FadeSprite;

// Adds a sister scene under a black cover, showing the loading scene for a minimum
// time. The manager and its cover must be kept across loads by the scene's set-up.
class ScreenManager : public Singleton<ScreenManager> {
 public:
  engine::Ref<FadeSprite> m_blackScreenCover;
  float m_minDuration = 1.5f;  // seconds the loading scene shows at the least

  void BeginBrenna();
  void BeginIsolde();
  // The covered additive load of sceneName.
  engine::Routine LoadSceneAsync(std::string sceneName);
};

}  // namespace game
