#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/color.h"

namespace engine {

// A readable image made in code: width by height float RGBA pixels, row 0 at the
// bottom. Shared through std::shared_ptr like every asset. The pixels are made on the
// first write or the first read of them all: a texture nothing touches holds none.
class Texture2D {
 public:
  static constexpr int kMaxSize = 8192;

  // Sizes are kept within 1..kMaxSize (a bad size logs); pixels start clear.
  Texture2D(int width, int height, std::string name = {});

  std::string name;

  int width() const { return width_; }
  int height() const { return height_; }

  // Coordinates outside the image are clamped to its edge, as a sampler with clamped
  // wrapping reads them.
  Color GetPixel(int x, int y) const;
  // A pixel outside the image is not written (logged once per texture).
  void SetPixel(int x, int y, const Color& c);
  // Row by row from the bottom; a span of the wrong size is refused with a log.
  void SetPixels(std::span<const Color> pixels);
  const std::vector<Color>& GetPixels() const;
  // Whether the pixel buffer has been made (tests).
  bool hasPixels() const { return !pixels_.empty(); }
  // Nothing to upload; counted so tests can see it.
  void Apply() { ++applyCount_; }
  int applyCount() const { return applyCount_; }

 private:
  void MakePixels() const;

  int width_;
  int height_;
  mutable std::vector<Color> pixels_;  // empty until touched: all clear
  int applyCount_ = 0;
  bool warnedOutside_ = false;
};

}  // namespace engine
