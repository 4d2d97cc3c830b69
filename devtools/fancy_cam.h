#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "framework/core/horvik_singleton.h"

namespace engine {
class Camera;
}

namespace game {

// The developers' free camera for desktop runs: rides along with the scene's main camera
// (copying its settings and pose) until switched to flight, then flies with the mouse and
// the movement keys, stores a start and an end pose and plays a smooth move between them.
// It also copies the save to a side file and back, and on the title chooses the level a
// new game starts in. One instance survives scene loads; a second one removes itself.
class FancyCam : public HorvikSingleton<FancyCam> {
 public:
  static constexpr const char* kCopyFile = "savegameCopy.hvk";
  static constexpr int kFontSize = 15;
  static constexpr engine::Vector2 kHelpOrigin{10, 5};  // screen pixels, y down

  engine::Ref<engine::Camera> cam;       // its own camera (on its object when unset)
  engine::Ref<engine::Camera> mimicCam;  // the main camera while riding along

  static inline bool freeMove = false;
  static inline bool animating = false;
  static inline bool buttonWasVisible = false;
  static inline bool textVisible = true;
  static inline float t = 0;  // progress of the move, 0 to past 1

  float moveSpeed = 1;     // units per second, 1 to 1000
  float animDuration = 5;  // seconds, 1 to 30

  static inline engine::Vector3 posA{}, posB{};
  static inline engine::Quaternion rotA = engine::Quaternion::identity;
  static inline engine::Quaternion rotB = engine::Quaternion::identity;

  // One label of the help overlay as the immediate-mode pass draws it.
  struct HelpLine {
    std::string text;
    engine::Vector2 pos;  // screen pixels, y down
    engine::Color color;
  };

  // Draws a label at pos (y down) in the overlay's style and returns pos moved down by
  // the font size x (gap + 1): gap 1 leaves an empty line.
  engine::Vector2 GUIText(std::string_view text, engine::Vector2 pos, int gap);
  // The same in colour; the GUI colour is white again afterwards.
  engine::Vector2 GUIText(std::string_view text, engine::Vector2 pos, engine::Color color, int gap);
  // "(1.4, -2.6, 3.0)" -> "1|-3|3": no decimals, no brackets, "|" between.
  static std::string String(const engine::Vector3& v);

  // The overlay's pass: records the help lines (and draws them as labels) while shown.
  void OnGUI();
  // The lines of the last pass; empty while the overlay is hidden.
  const std::vector<HelpLine>& helpLines() const { return helpLines_; }

  // The copy beside the save file.
  static std::string CopyPath();
  // F11: the save's bytes to the copy. F12: a valid copy back into the save and the title
  // reloaded; a copy that is missing or no save changes nothing and reloads nothing.
  static void SaveState();
  static bool LoadState();

  void Awake() override;
  void LateUpdate() override;

 private:
  void Fly();
  void RideAlong();
  std::vector<HelpLine> helpLines_;
  std::string lastTraced_;
};

}  // namespace game
