/*
 * Types a text out by moving it, code point by code point, from _textChar into shown_ and handing
 * the grown string to the text component. Start must split the text before Update has anything to
 * type. Update then runs through three stages: typing, a one-time switch to done, and a wait for
 * the release that calls TappedAfterTyping.
 */
#include "interface/text_anim/typewriter_text.h"

#include <cstddef>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/text/typeset.h"
#include "framework/core/sister_set.h"
#include "framework/sound/audio_manager.h"

namespace game {

namespace {

// Length of the UTF-8 sequence at `i`, or 1 for a byte that starts none.
std::size_t SequenceLength(const std::string& s, std::size_t i) {
  const auto lead = static_cast<unsigned char>(s[i]);
  std::size_t n = 1;
  // 0xC0, 0xC1 and bytes above 0xF4 never start valid UTF-8, so they keep n = 1, as stray
  // continuation bytes do.
  if (lead >= 0xC2 && lead <= 0xDF) {
    n = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    n = 3;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    n = 4;
  }
  // A sequence cut off by the end of the string falls back to a single byte, which also keeps the
  // loop below within bounds.
  if (i + n > s.size()) return 1;
  for (std::size_t k = 1; k < n; ++k) {
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
  }
  return n;
}

}  // namespace

std::vector<std::string> TypewriterText::SplitCodePoints(const std::string& text) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = SequenceLength(text, i);
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

void TypewriterText::OnEnable() { m_TextComponent = GetComponent<engine::TypesetBase>(); }

void TypewriterText::Start() {
  AudioManager::Instance()->TriggerEvent("world_text_type_start", gameObject());
  _textMesh = GetComponent<engine::Typeset>();
  engine::Typeset* text = _textMesh.get();
  if (!text) {
    engine::Debug::LogWarning("{0} on '{1}': no text to type", TypeName(), gameObject()->name());
  } else {
    _textChar = SplitCodePoints(text->text());
    shown_.reserve(text->text().size());
    // Cleared only after the split above has read the full text.
    text->SetText("");
  }
  _timer = 0;
  _charCount = 0;
}

void TypewriterText::Update() {
  const int units = static_cast<int>(_textChar.size());
  if (_charCount < units) {
    _timer += engine::Time::deltaTime();
    if (_timer >= _timeInSeconds) {
      shown_ += _textChar[static_cast<std::size_t>(_charCount)];
      ++_charCount;
      if (engine::Typeset* text = _textMesh.get()) text->SetText(shown_);
      // Keeps the surplus time. At most one character appears per frame: after a 0.25 s frame with
      // a 0.1 s step, 0.15 s is left and the next frame types again.
      _timer -= _timeInSeconds;
    }
    // With a step of 0 the timer test holds in each later frame, so the rest appears at one
    // character per frame.
    if (engine::Input::GetMouseButtonUp(0)) _timeInSeconds = 0;
  }
  // An empty or missing text gives units = 0 and gets here in the first Update.
  if (_charCount >= units && !done) {
    done = true;
    removeText = true;
    AudioManager::Instance()->TriggerEvent("world_text_type_stop", gameObject());
  }
  if (removeText && done && engine::Input::GetMouseButtonUp(0)) {
    AudioManager::Instance()->TriggerEvent(
        SisterSet::Brenna() ? "intr_release_bre" : "intr_release_iso", gameObject());
    removeText = false;
    TappedAfterTyping();
  }
}

}  // namespace game
