/*
 * Spins, bobs and recolours each visible letter of a text without end. Start lays the text out and
 * keeps a rest copy of the vertices with each letter's sub-mesh and first vertex. Update computes
 * every pose from that copy and the clock, writes it into the text's live arrays, and pushes
 * geometry and colours once all letters are done.
 */
#include "interface/text_anim/text_animation.h"

#include <cstddef>

#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/render/mesh.h"
#include "engine/text/typeset.h"

namespace game {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

engine::TextInfo* TextAnimation::textInfo() const {
  engine::Typeset* text = typeset.get();
  return text ? &text->textInfo() : nullptr;
}

void TextAnimation::Start() {
  engine::Typeset* text = typeset.get();
  if (!text) {
    engine::Debug::LogWarning("TextAnimation on '{0}': no text set; it stays still",
                              gameObject()->name());
    return;
  }
  // The letters' own colours come only from this animation.
  text->SetColorGradient(engine::VertexGradient(engine::Color(0, 0, 0, 0)));
  text->ForceMeshUpdate();
  const engine::TextInfo& info = text->textInfo();
  // A copy is needed because Update overwrites the live vertices; posing from those would compound
  // the turn from frame to frame.
  cachedMeshInfo = info.CopyMeshInfoVertexData();
  characterCount = info.characterCount;
  charInfo.assign(info.characterInfo.begin(), info.characterInfo.begin() + characterCount);
  vertIndex.resize(static_cast<std::size_t>(characterCount));
  matIndex.resize(static_cast<std::size_t>(characterCount));
  for (int i = 0; i < characterCount; ++i) {
    vertIndex[static_cast<std::size_t>(i)] = charInfo[static_cast<std::size_t>(i)].vertexIndex;
    matIndex[static_cast<std::size_t>(i)] =
        charInfo[static_cast<std::size_t>(i)].materialReferenceIndex;
  }
}

void TextAnimation::Update() {
  engine::Typeset* text = typeset.get();
  if (!text) return;
  engine::TextInfo& info = text->textInfo();
  const float t = engine::Time::realtimeSinceStartup();
  // Counts the letters found in Start, so a longer text set later keeps its extra letters as laid
  // out.
  for (int i = 0; i < characterCount; ++i) {
    const auto ci = static_cast<std::size_t>(i);
    // Characters that are not drawn have no quad of their own, and their vertex index may point at
    // another letter's.
    if (!charInfo[ci].isVisible) continue;
    const auto m = static_cast<std::size_t>(matIndex[ci]);
    const auto v = static_cast<std::size_t>(vertIndex[ci]);
    // A layout made since Start (a new text) may no longer hold the quad.
    if (m >= cachedMeshInfo.size() || m >= info.meshInfo.size()) continue;
    const std::vector<Vector3>& rest = cachedMeshInfo[m].vertices;
    std::vector<Vector3>& live = info.meshInfo[m].vertices;
    std::vector<engine::Color32>& colors = info.meshInfo[m].colors32;
    if (v + 3 >= rest.size() || v + 3 >= live.size() || v + 3 >= colors.size()) continue;

    // Each letter runs one unit ahead of the one before it, which makes the motion travel along
    // the text. At t 0, letter 1 is turned by 40 degrees and moved by sin(1) x 0.2, about 0.17.
    const float phase = t + static_cast<float>(i);
    const Vector3 c = (rest[v] + rest[v + 2]) * 0.5f;
    const Quaternion q = Quaternion::AngleAxis(phase * 40.0f, Vector3::forward);
    // The shift follows the letter's own turned up direction, at most 0.2 either way.
    const Vector3 offset = (q * Vector3::up) * (Mathf::Sin(phase) * 0.2f);
    // PingPong rises from 0 to 1 and falls back over 2 seconds. With 0.05 per letter, letters 20
    // apart are a full red-to-cyan sweep apart; at t 0, letter 10 is halfway.
    const float blend =
        Mathf::SmoothStep(0.0f, 1.0f, Mathf::PingPong(static_cast<float>(i) * 0.05f + t, 1.0f));
    const engine::Color32 color(
        engine::Color::Lerp(engine::Color::red, engine::Color::cyan, blend));
    for (std::size_t k = 0; k < 4; ++k) {
      // Turns about the rest centre c, then puts the centre back with the shift added.
      live[v + k] = q * (rest[v + k] - c) + offset + c;
      colors[v + k] = color;
    }
  }
  // Vertices go out for each sub-mesh that has a mesh; the colours follow in one call for the
  // whole text.
  for (std::size_t m = 0; m < info.meshInfo.size(); ++m) {
    engine::MeshInfo& mi = info.meshInfo[m];
    if (!mi.mesh) continue;
    mi.mesh->SetVertices(mi.vertices);
    text->UpdateGeometry(mi.mesh, static_cast<int>(m));
  }
  text->UpdateVertexData(engine::VertexAttributes::Colors32);
}

}  // namespace game
