#pragma once

namespace engine {

// The display the game runs on: its size in pixels and its dots per inch. Headless, so
// the runner and tests choose the values; they are never 0. Lives for the run.
class Screen {
 public:
  static constexpr int kDesktopWidth = 1920;
  static constexpr int kDesktopHeight = 1080;
  static constexpr float kDesktopDpi = 96.0f;
  // A typical phone in landscape.
  static constexpr int kHandheldWidth = 1334;
  static constexpr int kHandheldHeight = 750;
  static constexpr float kHandheldDpi = 326.0f;

  static int width();
  static int height();
  static float dpi();

  // Sizes below 1 pixel are refused with a log; the old size stays.
  static void SetResolution(int width, int height);
  // Zero, negative and non-finite values are refused with a log; the old value stays.
  static void SetDpi(float dotsPerInch);
  static void UseDesktopDefaults();
  static void UseHandheldDefaults();
};

// The system cursor. Stored only: nothing is drawn.
struct Cursor {
  static inline bool visible = true;
};

}  // namespace engine
