#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// A set of the 32 object layers as bits, and the project's table of layer names. The
// built-in names are "Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4 and
// "UI" 5; the project names the others with SetLayerName. The table lives for the run.
struct LayerMask {
  int value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int bits) : value(bits) {}
  constexpr operator int() const { return value; }

  static constexpr int kLayers = 32;
  static constexpr int kIgnoreRaycastLayer = 2;
  // Every layer but "Ignore Raycast": what casts use when no mask is given.
  static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
  static constexpr int kAllLayers = -1;

  // -1 for a name no layer has (and for the empty name).
  static int NameToLayer(std::string_view name);
  // "" for an unnamed layer or an index outside 0..31.
  static std::string LayerToName(int layer);
  // Names a layer; an index outside 0..31 is refused with a log. An empty name clears it.
  static void SetLayerName(int layer, std::string_view name);
  // Bits of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  // The bit of one layer. The index is taken modulo 32, so -1 (an unknown name) gives
  // the topmost bit 0x80000000; the shift is never negative or beyond 31.
  static constexpr int MaskOf(int layer) {
    return static_cast<int>(1u << (static_cast<unsigned>(layer) & 31u));
  }
  static constexpr bool Contains(int mask, int layer) { return (mask & MaskOf(layer)) != 0; }
};

}  // namespace engine
