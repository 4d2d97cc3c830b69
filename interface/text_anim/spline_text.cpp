/*
 * Bends a straight layout onto a path. Start sizes the text to its share of the path and takes the
 * rest pose through SetText. LateUpdate turns each letter's rest x into a share of the path,
 * places the letter there when the path was rebuilt, and derives its alpha from the two fronts.
 * New text has to go through SetText here, or the rest pose no longer matches the layout.
 */
#include "interface/text_anim/spline_text.h"

#include <cstdint>
#include <string>

#include "effects/paths/spline.h"
#include "engine/core/debug.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/text/typeset.h"
#include "engine/ui/rect_transform.h"

namespace game {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {

// 1 up to the point v x (1 + range) - range along the path, 0 from v x (1 + range) on.
float Front(float v, float range, float along) {
  // The bounds run backwards, so the value falls along the path. With v 0.5 and range 0.2 it is 1
  // at 0.4, 0.5 at 0.5 and 0 at 0.6.
  return Mathf::InverseLerp(v + range * v, v + range * (v - 1.0f), along);
}

}  // namespace

void SplineText::SetText(std::string_view text) {
  engine::Typeset* t = typeset.get();
  if (!t) return;
  t->SetText(text);
  meshText.Setup(t);
}

void SplineText::Start() {
  engine::Typeset* t = typeset.get();
  Spline* path = spline.get();
  if (!t || !path) {
    engine::Debug::LogWarning("SplineText on '{0}': {1} missing; the text stays as laid out",
                              gameObject()->name(), t ? "path" : "text");
    return;
  }
  ropeLength = path->length;
  // A path of 10 with textRange 0.8 leaves 1 free at each end and a width of 8; an old rect of 4 x
  // 1 then becomes 8 x 2.
  textOffset = (ropeLength - ropeLength * textRange) * 0.5f;
  engine::RectTransform* rt = t->rectTransform();
  const engine::Rect old = rt->rect();
  const float width = ropeLength - 2.0f * textOffset;
  // A rect of no width has no proportion to keep: its height stays.
  const float height = old.width > 0.0f ? old.height * width / old.width : old.height;
  rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
  rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
  rt->SetAnchoredPosition(engine::Vector2(ropeLength * 0.5f, 0.0f));
  // Set again because the resized rect changes the layout. The local string keeps the passed view
  // valid while the text is replaced.
  const std::string current = t->text();
  SetText(current);
}

void SplineText::LateUpdate() {
  engine::Typeset* t = typeset.get();
  Spline* path = spline.get();
  // Also waits until Setup has run for this very text.
  if (!t || !path || meshText.tmp.get() != t) return;
  const bool follow = path->hasToUpdate;
  engine::Transform* local = t->transform();
  const Quaternion unturn = Quaternion::Inverse(transform()->rotation());
  for (int i = Mathf::Max(BlockedChars, 0); i < meshText.charCount; ++i) {
    if (!meshText.validChar[i]) continue;
    const Vector3 center = meshText.CharCenter(i);
    // Local x 0 counts as the middle of the path: with length 10, a letter at -3 lies at 2, a
    // share of 0.2.
    const Vector3 p = center + Vector3::right * (ropeLength * 0.5f);
    const float along = ropeLength > 0.0f ? p.x / ropeLength : 0.0f;
    if (follow) {
      const Vector3* rest = meshText.RestQuad(i);
      Vector3* live = meshText.LiveQuad(i);
      if (rest && live) {
        const Placement pl = path->GetPlacement(along);
        const Quaternion turn = unturn * pl.rot;
        // The x part is dropped because the share already chose the point on the path; only the
        // offset across it is turned and added.
        const Vector3 newCenter =
            local->InverseTransformPoint(pl.pos) + turn * Vector3(0.0f, p.y, p.z);
        for (int k = 0; k < 4; ++k) live[k] = turn * (rest[k] - center) + newCenter;
      }
    }
    // The factors multiply, so either front at 0 hides the letter.
    const float a = visiblity * Front(aVis, fadeRange, along) * Front(bVis, fadeRange, along);
    // Truncated like the byte it becomes; an opacity above 1 saturates.
    const auto alpha = static_cast<std::uint8_t>(Mathf::Clamp(a * 255.0f, 0.0f, 255.0f));
    meshText.SetCharColor(i, engine::Color32(255, 255, 255, alpha));
  }
  if (follow) meshText.UpdateGeometry();
  meshText.UpdateColors();
}

}  // namespace game
