#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// Counts the basement's found texts; at the third it chimes and lights the three glows.
class BasementTextManager : public engine::Component {
 public:
  int currText = 0;
  engine::Ref<engine::GameObject> text1Glow;
  engine::Ref<engine::GameObject> text2Glow;
  engine::Ref<engine::GameObject> text3Glow;

  void AddInt() { ++currText; }

  void Start() override { currText = 0; }
  void Update() override;
};

}  // namespace game
