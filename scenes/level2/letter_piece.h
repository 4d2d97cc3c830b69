#pragma once

#include <memory>

#include "scenes/support/scene_builder.h"

namespace engine {
class AnimatorController;
class GameObject;
}  // namespace engine

namespace game {

class LetterAnimEvents;
class OpenLetter;

// The letter's full-screen view as a hidden template object "LetterView" under parent:
// the opening clip with its marks (opening, turning, chime, sparks, the key to collect,
// the break point, the end) blended with the opened pose by the float "Open"; the key
// ("Key", sprite "letter_key") sparkles at "KeyAnchor".
struct LetterView {
  engine::GameObject* root = nullptr;
  OpenLetter* letter = nullptr;
  LetterAnimEvents* events = nullptr;
};

// Seconds into the opening clip of each mark, and its length.
struct LetterMarks {
  static constexpr float kOpening = 0.1f;
  static constexpr float kTurning = 0.4f;
  static constexpr float kChime = 0.6f;
  static constexpr float kSparks = 0.7f;
  static constexpr float kCollectable = 0.8f;
  static constexpr float kBreak = 0.9f;
  static constexpr float kHideSparks = 1.1f;
  static constexpr float kEnd = 1.6f;
  static constexpr float kLength = 1.7f;
};

std::shared_ptr<engine::AnimatorController> LetterController();

LetterView BuildLetterView(SceneBuilder& b, engine::GameObject* parent, bool brennaSide);

}  // namespace game
