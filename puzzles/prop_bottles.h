#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace game {

// Bottles whose labels show numbers: each sister sees her own set. The first 25 labels of
// the shown set, in hierarchy order, show fixed numbers; any beyond them a whole number
// drawn from the engine's generator.
class PropBottles : public engine::Component {
 public:
  static constexpr int kRandomMin = 120;
  static constexpr int kRandomMax = 1499;  // inclusive
  static constexpr std::array<int, 25> defaultPlaythroughs{
      120, 121, 132, 139, 184, 187, 195, 273, 329, 408,  128,  198, 444,
      163, 177, 450, 182, 111, 101, 155, 490, 180, 1111, 1011, 1308};

  engine::Ref<engine::GameObject> brenna;  // scene values: each sister's set
  engine::Ref<engine::GameObject> isolde;

  void Awake() override;
};

}  // namespace game
