#pragma once

#include "engine/math/color.h"

namespace game {

// The part of a hub's look that lightning brightens.
struct HubLook {
  float nearFogMin = 0;  // world units
  engine::Color skyTopColor;
  engine::Color fogColor;
  engine::Color mistColor;
};

// A hub's art control as the thunder sees it: the look it reads once and writes back on
// every step of a flash. The hub's art control (HubArtControll) answers it.
class IHubLook {
 public:
  virtual ~IHubLook() = default;
  virtual HubLook GetHubLook() const = 0;
  // Stores the four settings and applies every shader global (SetShaders).
  virtual void SetHubLook(const HubLook& look) = 0;
};

}  // namespace game
