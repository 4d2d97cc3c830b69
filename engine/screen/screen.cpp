/*
 * Holds one display for the process, starting with the desktop values. Setters check their input
 * before they store it, so readers can divide by the size and the dpi.
 */
#include "engine/screen/screen.h"

#include <cmath>

#include "engine/core/debug.h"

namespace engine {

namespace {
struct Display {
  int width = Screen::kDesktopWidth;
  int height = Screen::kDesktopHeight;
  float dpi = Screen::kDesktopDpi;
};
Display& Current() {
  static Display display;
  return display;
}
}  // namespace

int Screen::width() { return Current().width; }
int Screen::height() { return Current().height; }
float Screen::dpi() { return Current().dpi; }

void Screen::SetResolution(int width, int height) {
  // Both sides are tested before either is written, so a refused call leaves the old pair whole.
  if (width < 1 || height < 1) {
    Debug::LogError("Screen: resolution {0}x{1} refused; it stays {2}x{3}", width, height,
                    Current().width, Current().height);
    return;
  }
  Current().width = width;
  Current().height = height;
}

void Screen::SetDpi(float dotsPerInch) {
  // A dpi of 0 would turn every pointer move into a swipe and divide by zero.
  if (!(dotsPerInch > 0.0f) || !std::isfinite(dotsPerInch)) {
    Debug::LogError("Screen: dpi {0} refused; it stays {1}", dotsPerInch, Current().dpi);
    return;
  }
  Current().dpi = dotsPerInch;
}

// Resets the size and the dpi together, dropping earlier SetResolution and SetDpi calls.
void Screen::UseDesktopDefaults() { Current() = Display{}; }

void Screen::UseHandheldDefaults() {
  Current() = Display{kHandheldWidth, kHandheldHeight, kHandheldDpi};
}

}  // namespace engine
