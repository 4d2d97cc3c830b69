#pragma once

#include <memory>

namespace engine {
class Material;
}

namespace game {

class RavenSampleSprites;

// The raven, one template for every raven of the game: a root with its tap collider and
// the rig as its first child (puppet control, animator with a flying layer, the part
// components, wings with their own animators, legs). Its sprites are readable textures
// made here, paired in the sample-sprites asset, so a dissolve samples real pixels.
inline constexpr const char* kRavenTemplate = "Raven";
inline constexpr const char* kSpeckTemplate = "Speck";
inline constexpr const char* kRavenSampleSprites = "RavenSampleSprites";
inline constexpr const char* kRavenMaterial = "RavenMaterial";

// Registers both templates, the sample-sprites asset, the raven's material and the
// component members the raven's clips key. Safe to call again.
void RegisterRavenTemplate();

std::shared_ptr<RavenSampleSprites> RavenSampleSpritesAsset();
std::shared_ptr<engine::Material> RavenMaterial();

}  // namespace game
