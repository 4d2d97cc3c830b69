/*
 * Moves each character of a title by rewriting its four mesh corners every frame. Start records
 * the layout and the text; Update records them again when the text changes, then works out each
 * corner from the rest pose. Nothing builds up from frame to frame, so the motion cannot drift.
 */
#include "interface/text_anim/animate_title_text.h"

#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/text/typeset.h"

namespace game {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

void AnimateTitleText::Start() {
  engine::Typeset* text = typeset.get();
  if (!text) {
    engine::Debug::LogWarning("AnimateTitleText on '{0}': no text set; it stays still",
                              gameObject()->name());
    return;
  }
  meshText.Setup(text);
  textString = text->text();
}

void AnimateTitleText::Update() {
  engine::Typeset* text = typeset.get();
  if (!text) return;
  // A change of language gives a new layout, hence a new rest pose.
  if (text->text() != textString) {
    meshText.Setup(text);
    textString = text->text();
  }
  const float t = engine::Time::realtimeSinceStartup();
  // Swings between -moving and +moving, about every 0.79 seconds (2π / 8).
  const float bob = Mathf::Sin(8.0f * t) * moving;
  const float rock = Mathf::Sin(12.0f * t) * 1.2f;  // degrees
  for (int i = 0; i < meshText.charCount; ++i) {
    if (!meshText.validChar[i]) continue;
    // All characters of a word share its parity, so the word rises together while its neighbours
    // sink.
    const bool odd = meshText.GetWord(i) % 2 == 1;
    const Vector3 center = meshText.CharCenter(i);
    const Vector3 newCenter = center + (odd ? Vector3::down : Vector3::up) * bob;
    const Quaternion turn = Quaternion::AngleAxis((odd ? -1.0f : 1.0f) * rock, Vector3::forward);
    const Vector3* rest = meshText.RestQuad(i);
    Vector3* live = meshText.LiveQuad(i);
    if (!rest || !live) continue;
    // Each corner turns about the character's own centre, then moves with it; leaving out the
    // subtraction would swing it around the origin.
    for (int k = 0; k < 4; ++k) live[k] = turn * (rest[k] - center) + newCenter;
  }
  meshText.UpdateGeometry();
}

}  // namespace game
