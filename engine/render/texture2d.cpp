/*
 * Stores an image as one row-major array that stays empty until something needs all of it. An
 * empty pixels_ means an untouched, clear texture, which works as a marker because both sizes are
 * at least 1. Writers make or replace the whole buffer before it is indexed.
 */
#include "engine/render/texture2d.h"

#include "engine/core/debug.h"

namespace engine {
namespace {

// Brings a size into range and logs the change: 0 becomes 1 and 10000 becomes 8192.
int CheckedSize(int size, const std::string& name, const char* axis) {
  if (size >= 1 && size <= Texture2D::kMaxSize) return size;
  const int kept = size < 1 ? 1 : Texture2D::kMaxSize;
  Debug::LogError("Texture '{0}': {1} {2} is out of range; using {3}", name, axis, size, kept);
  return kept;
}

}  // namespace

// CheckedSize logs the member name, so name must stay declared before width_ and height_; members
// are initialised in declaration order.
Texture2D::Texture2D(int width, int height, std::string name_)
    : name(std::move(name_)),
      width_(CheckedSize(width, name, "width")),
      height_(CheckedSize(height, name, "height")) {}

// Const because GetPixels is; pixels_ is mutable for this.
void Texture2D::MakePixels() const {
  if (pixels_.empty())
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
                   Color::clear);
}

const std::vector<Color>& Texture2D::GetPixels() const {
  MakePixels();
  return pixels_;
}

Color Texture2D::GetPixel(int x, int y) const {
  // An untouched texture is clear all over; reading one pixel need not make them all.
  if (pixels_.empty()) return Color::clear;
  // Both coordinates are clamped before indexing. In a texture 4 wide, pixel (2, 1) is element 1 *
  // 4 + 2 = 6.
  x = x < 0 ? 0 : (x >= width_ ? width_ - 1 : x);
  y = y < 0 ? 0 : (y >= height_ ? height_ - 1 : y);
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                 static_cast<std::size_t>(x)];
}

void Texture2D::SetPixel(int x, int y, const Color& c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    // The flag keeps a loop that draws past the edge from flooding the log.
    if (!warnedOutside_) {
      Debug::LogWarning("Texture '{0}': pixel ({1}, {2}) lies outside {3}x{4}; not written", name,
                        x, y, width_, height_);
      warnedOutside_ = true;
    }
    return;
  }
  MakePixels();
  pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
          static_cast<std::size_t>(x)] = c;
}

void Texture2D::SetPixels(std::span<const Color> pixels) {
  if (pixels.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {
    Debug::LogError("Texture '{0}': SetPixels got {1} pixels for {2}x{3}; refused", name,
                    pixels.size(), width_, height_);
    return;
  }
  // The assignment replaces every pixel, so the clear buffer need not be made first.
  pixels_.assign(pixels.begin(), pixels.end());
}

}  // namespace engine
