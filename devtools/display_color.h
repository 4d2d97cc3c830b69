#pragma once

#include <array>
#include <string_view>

#include "engine/math/color.h"

namespace game::DisplayCOLOR {

// One palette entry as the display shows it.
struct ColorAndName {
  constexpr ColorAndName(std::string_view name_, const engine::Color& color_)
      : name(name_), color(color_) {}
  std::string_view name;
  engine::Color color;
};

// The whole palette by name.
class COLORDisplay {
 public:
  static constexpr std::size_t kCount = 38;
  // White, the greys, black, then group by group, in the order the display lays them out.
  static const std::array<ColorAndName, kCount>& GetAllColors();
};

}  // namespace game::DisplayCOLOR
