#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/platform/application.h"

namespace game {

// Marks its object to survive scene loads.
class DontDestroyOnLoad : public engine::Component {
 public:
  void Awake() override { engine::DontDestroyOnLoad(gameObject()); }
};

// Keeps the screen from sleeping while enabled.
class NoScreenSleep : public engine::Component {
 public:
  void OnEnable() override {
    engine::Application::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
  }
};

// Left in scenes; does nothing.
class StandaloneQuitOnEscapeKeyDown : public engine::Component {};

// Left in scenes; holds a level name and does nothing.
class SwitchScene : public engine::Component {
 public:
  std::string levelName;
};

// A transform with an angle range; no component holds one.
struct AngleLimitNode {
  engine::Ref<engine::Transform> Transform;
  float min = 0;
  float max = 0;
};

}  // namespace game
