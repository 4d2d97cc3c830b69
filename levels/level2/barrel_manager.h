#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "levels/level2/click_barrel.h"

namespace engine {
class GameObject;
}

namespace game {

// The older barrel: a counter of presses that swaps the barrel's look at the 1st, 5th,
// 11th and 20th press while every stage press was on the barrel.
class BarrelManager : public engine::Component {
 public:
  int barrelCount = 0;
  bool correctBarrel = true;
  engine::Ref<engine::GameObject> barrel;  // carries the collider
  engine::Ref<engine::GameObject> barrel1;
  engine::Ref<engine::GameObject> barrel2;
  engine::Ref<engine::GameObject> barrel3;
  engine::Ref<engine::GameObject> barrel4;
  engine::Ref<engine::GameObject> barrel5;

  void BarrelPressed(ClickBarrel::Barrel barrelType);
};

}  // namespace game
