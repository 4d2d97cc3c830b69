#pragma once

#include <memory>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

// A data asset pairing each sprite the raven shows with a copy whose texture can be
// read pixel by pixel (the copy fills its whole texture), for sampling colours.
class RavenSampleSprites {
 public:
  std::vector<std::shared_ptr<engine::Sprite>> source;
  std::vector<std::shared_ptr<engine::Sprite>> sample;  // at the same index as source
};

}  // namespace game
