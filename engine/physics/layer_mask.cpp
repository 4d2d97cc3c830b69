/*
 * Maps layer numbers to names and builds bit masks from names. One table, created on first use
 * with a few preset names, is shared by lookups and by SetLayerName, so a rename affects later
 * lookups at once.
 */
#include "engine/physics/layer_mask.h"

#include <array>

#include "engine/core/debug.h"

namespace engine {

namespace {
std::array<std::string, LayerMask::kLayers>& Names() {
  static std::array<std::string, LayerMask::kLayers> names = [] {
    std::array<std::string, LayerMask::kLayers> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed slots hold empty strings, so without this an empty name would match the first of them.
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int i = 0; i < kLayers; ++i) {
    // If two layers share a name, the lower number wins.
    if (names[static_cast<std::size_t>(i)] == name) return i;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayers) return {};
  return Names()[static_cast<std::size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, std::string_view name) {
  if (layer < 0 || layer >= kLayers) {
    Debug::LogError("LayerMask: layer {0} for '{1}' is outside 0..31", layer, name);
    return;
  }
  Names()[static_cast<std::size_t>(layer)] = std::string(name);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (std::string_view n : names) {
    const int layer = NameToLayer(n);
    // Unknown names add no bit, so a list with no known name yields 0.
    if (layer >= 0) mask |= MaskOf(layer);
  }
  return mask;
}

}  // namespace engine
