#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"

namespace engine {
class Typeset;
class TypesetBase;
}  // namespace engine

namespace game {

// Base of the two older typewriter texts placed in a scene: types the object's text out
// one character per step, faster after a release, and hands the first release after
// typing to the subclass. Characters are whole code points, so none is ever shown half.
class TypewriterText : public engine::Component {
 public:
  engine::Ref<engine::Typeset> _textMesh;
  std::vector<std::string> _textChar;  // the text, one code point (as UTF-8) per entry
  float _timeInSeconds = 0.1f;         // seconds per character; 0 after a release
  float _timer = 0;
  int _charCount = 0;  // characters shown
  bool done = false;
  bool removeText = false;
  engine::Ref<engine::TypesetBase> m_TextComponent;
  // Kept from the scene; nothing reads them.
  float FadeSpeed = 1;
  int RolloverCharacterSpread = 10;
  engine::Color ColorTint = engine::Color::white;

  // Splits UTF-8 into code points; a byte that starts no valid sequence is one entry of
  // its own (the text shows it as a replacement character).
  static std::vector<std::string> SplitCodePoints(const std::string& text);

  void OnEnable() override;
  void Start() override;
  void Update() override;

 protected:
  // The first release after the whole text is shown.
  virtual void TappedAfterTyping() = 0;

 private:
  std::string shown_;  // the first _charCount entries
};

}  // namespace game
