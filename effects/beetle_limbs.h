#pragma once

#include <array>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/quaternion.h"

namespace engine {
class Transform;
}

namespace game {

// The wind-up beetles' walk: the first three legs of each side paddle against each other
// (about their up axes, ±40 degrees) and the two wing covers flap open to 30 degrees from
// their rest, each on its own beat of `animTime`.
void PaddleBeetleLimbs(const std::vector<engine::Ref<engine::Transform>>& legsA,
                       const std::vector<engine::Ref<engine::Transform>>& legsB,
                       const std::array<engine::Ref<engine::Transform>, 2>& wings,
                       const std::array<engine::Quaternion, 2>& wingrots, float animTime);

}  // namespace game
