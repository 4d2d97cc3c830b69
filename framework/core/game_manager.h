#pragma once

#include "framework/core/manager_singleton.h"

namespace game {

// The platform queries, kept for the whole run.
class GameManager : public ManagerSingleton<GameManager> {
 public:
  bool isInHandheldMode = false;

  void Initialize() override;
  bool IsInHandheldMode() const { return isInHandheldMode; }
  bool IsAMobilePlatform() const;

  // Both make the manager when it is missing.
  static bool IsMobilePlatform();
  static bool IsHandheldPlatform();
};

}  // namespace game
