/*
 * Measures a laid-out text once and then lets animators pose its letters from that measurement.
 * Setup forces a layout, copies the vertices as the rest pose and derives character and word
 * bounds from the copy. The quad accessors look a letter up through its sub-mesh and first vertex,
 * giving either the rest copy or the text's live arrays. Writes to the live arrays show only after
 * UpdateGeometry or UpdateColors pushes them. Setup must run again after each new layout, or the
 * stored indices describe the old one.
 */
#include "interface/text_anim/mesh_text.h"

#include <cassert>
#include <cstddef>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/render/mesh.h"
#include "engine/text/typeset_base.h"

namespace game {

using engine::Bounds;
using engine::Color32;
using engine::Debug;
using engine::MeshInfo;
using engine::Quaternion;
using engine::TextInfo;
using engine::Vector3;

namespace {

// Takes two opposite corners in either order, as Abs keeps the size positive: (2, 1) and (6, 4)
// give centre (4, 2.5) and size (4, 3).
Bounds RectOf(const Vector3& a, const Vector3& c) {
  return Bounds(Vector3((a.x + c.x) * 0.5f, (a.y + c.y) * 0.5f, 0.0f),
                Vector3(engine::Mathf::Abs(a.x - c.x), engine::Mathf::Abs(a.y - c.y), 0.0f));
}

// Copies the vertex data into `to`, reusing its room.
void CopyVertexData(const std::vector<MeshInfo>& from, std::vector<MeshInfo>& to) {
  // Assigning into the existing vectors keeps their capacity, so repeated set-ups of similar texts
  // need few allocations. The mesh pointer is not copied.
  to.resize(from.size());
  for (std::size_t m = 0; m < from.size(); ++m) {
    to[m].vertexCount = from[m].vertexCount;
    to[m].vertices.assign(from[m].vertices.begin(), from[m].vertices.end());
    to[m].uvs0.assign(from[m].uvs0.begin(), from[m].uvs0.end());
    to[m].colors32.assign(from[m].colors32.begin(), from[m].colors32.end());
  }
}

}  // namespace

MeshText::MeshText() = default;

TextInfo* MeshText::textInfo() const {
  engine::TypesetBase* text = tmp.get();
  return text ? &text->textInfo() : nullptr;
}

// With assertions compiled out, the index is clamped to the array and not to the text: 450 becomes
// 399. Accessors that need a letter of the current text therefore compare with charCount
// themselves.
int MeshText::Checked(int index) const {
  assert(index >= 0 && index < charCount && "character index out of the text");
  return engine::Mathf::Clamp(index, 0, kMaxChars - 1);
}

void MeshText::Setup(engine::TypesetBase* component) {
  tmp = component;
  charCount = 0;
  wordCount = 0;
  noWordLogged_ = false;
  if (!component) {
    transform = nullptr;
    cachedMeshInfo.clear();
    Debug::LogWarning("MeshText: set up without a text; nothing animates");
    return;
  }
  transform = component->transform();
  // The layout must be current before its counts and vertices are read.
  component->ForceMeshUpdate();
  const TextInfo& info = component->textInfo();
  const std::string& who = component->gameObject()->name();

  // The layout cuts at the same limits (and says so); this only guards the arrays.
  charCount = info.characterCount;
  wordCount = info.wordCount;
  if (charCount > kMaxChars || wordCount > kMaxWords) {
    Debug::LogWarning("MeshText on '{0}': {1} characters and {2} words; only {3} and {4} animate",
                      who, charCount, wordCount, kMaxChars, kMaxWords);
  }
  // Bounded by the fixed arrays and by what the layout really holds, so the loops below can index
  // both without further tests.
  charCount = engine::Mathf::Clamp(charCount, 0, kMaxChars);
  charCount = engine::Mathf::Min(charCount, static_cast<int>(info.characterInfo.size()));
  wordCount = engine::Mathf::Clamp(wordCount, 0, kMaxWords);
  wordCount = engine::Mathf::Min(wordCount, static_cast<int>(info.wordInfo.size()));

  // Copied before the character loop, which checks each quad against this copy.
  CopyVertexData(info.meshInfo, cachedMeshInfo);

  for (int i = 0; i < charCount; ++i) {
    const engine::CharacterInfo& c = info.characterInfo[static_cast<std::size_t>(i)];
    charVertIndex[i] = c.vertexIndex;
    charMatIndex[i] = c.materialReferenceIndex;
    // A drawn glyph whose quad lies in the rest copy; anything else has no quad of its
    // own (blanks report vertex 0, which is another glyph's).
    bool valid = c.isVisible && c.vertexIndex >= 0 && c.materialReferenceIndex >= 0 &&
                 static_cast<std::size_t>(c.materialReferenceIndex) < cachedMeshInfo.size();
    if (valid) {
      const auto& rest = cachedMeshInfo[static_cast<std::size_t>(c.materialReferenceIndex)];
      // All four vertices must exist: a quad starting at vertex 4 needs at least 8 vertices in its
      // sub-mesh.
      valid = static_cast<std::size_t>(c.vertexIndex) + 3 < rest.vertices.size();
    }
    validChar[i] = valid;
    if (valid) {
      // RestQuad works here because charCount, the indices and validChar[i] are already written;
      // for a letter just found valid it does not return null.
      const Vector3* q = RestQuad(i);
      charBounds[i] = RectOf(q[0], q[2]);
    } else {
      // Its advance box: where the character stands though it draws nothing.
      charBounds[i] = RectOf(c.bottomLeft, c.topRight);
    }
  }

  int kept = 0;
  for (int j = 0; j < wordCount; ++j) {
    const engine::WordInfo& w = info.wordInfo[static_cast<std::size_t>(j)];
    // Words that start past the clamped character count are dropped, along with those listed after
    // them.
    if (w.firstCharacterIndex < 0 || w.firstCharacterIndex >= charCount) break;
    WordRange range(
        w.firstCharacterIndex,
        engine::Mathf::Clamp(w.lastCharacterIndex, w.firstCharacterIndex, charCount - 1));
    // The blanks and marks between two words belong to the word before them.
    if (kept > 0 && wordRanges[kept - 1].max + 1 < range.min) {
      // In "Hello world!" the words are 0 to 4 and 6 to 10. On reaching the second, the first
      // grows to 0 to 5 and takes the blank; after the loop the last grows to 6 to 11 and takes
      // the mark.
      wordRanges[kept - 1] = WordRange(wordRanges[kept - 1].min, range.min - 1);
    }
    wordRanges[kept++] = range;
  }
  wordCount = kept;
  if (wordCount > 0 && wordRanges[wordCount - 1].max < charCount - 1) {
    wordRanges[wordCount - 1] = WordRange(wordRanges[wordCount - 1].min, charCount - 1);
  }

  for (int j = 0; j < wordCount; ++j) {
    const WordRange& r = wordRanges[j];
    int first = r.min;
    // A leading character that draws nothing would stretch the box by its advance width, so the
    // bounds start from the next one if the word has one.
    if (!validChar[first] && first + 1 <= r.max) ++first;
    Bounds b = charBounds[first];
    for (int i = first + 1; i <= r.max; ++i) {
      // Skips the blanks the range was widened over, which keeps the word's centre on its drawn
      // letters.
      if (validChar[i]) b.Encapsulate(charBounds[i]);
    }
    wordBounds[j] = b;
  }
}

void MeshText::UpdateGeometry() {
  engine::TypesetBase* text = tmp.get();
  if (!text) return;
  TextInfo& info = text->textInfo();
  for (std::size_t m = 0; m < info.meshInfo.size(); ++m) {
    MeshInfo& mi = info.meshInfo[m];
    if (!mi.mesh) continue;
    mi.mesh->SetVertices(mi.vertices);
    text->UpdateGeometry(mi.mesh, static_cast<int>(m));
  }
}

void MeshText::UpdateColors() {
  if (engine::TypesetBase* text = tmp.get()) {
    text->UpdateVertexData(engine::VertexAttributes::Colors32);
  }
}

std::vector<MeshInfo> MeshText::GetMeshInfo() const {
  const TextInfo* info = textInfo();
  return info ? info->CopyMeshInfoVertexData() : std::vector<MeshInfo>();
}

// Thanks to the widened ranges, a blank after a word yields that word.
int MeshText::GetWord(int charIndex) {
  for (int j = 0; j < wordCount; ++j) {
    if (charIndex >= wordRanges[j].min && charIndex <= wordRanges[j].max) return j;
  }
  // Animators ask every frame; one line per set-up is enough.
  if (!noWordLogged_) {
    noWordLogged_ = true;
    engine::TypesetBase* text = tmp.get();
    Debug::LogWarning("noWord{0} (text on '{1}')", charIndex,
                      text ? text->gameObject()->name() : std::string("none"));
  }
  return 0;
}

Vector3 MeshText::WordCenter(int index) const {
  assert(index >= 0 && index < wordCount && "word index out of the text");
  return wordBounds[engine::Mathf::Clamp(index, 0, kMaxWords - 1)].center;
}

const Vector3* MeshText::RestQuad(int index) const {
  const int i = Checked(index);
  const auto m = static_cast<std::size_t>(charMatIndex[i]);
  const auto v = static_cast<std::size_t>(charVertIndex[i]);
  // Past the text the arrays hold an older set-up's entries.
  if (i >= charCount || !validChar[i] || m >= cachedMeshInfo.size() ||
      v + 3 >= cachedMeshInfo[m].vertices.size()) {
    // Callers have to test for null: blanks and characters past the text have no rest quad.
    return nullptr;
  }
  return &cachedMeshInfo[m].vertices[v];
}

MeshInfo* MeshText::LiveMesh(int index) const {
  const int i = Checked(index);
  // Checked before the index arrays are trusted, since characters without a quad may carry an
  // unusable sub-mesh index.
  if (i >= charCount || !validChar[i]) return nullptr;
  TextInfo* info = textInfo();
  const auto m = static_cast<std::size_t>(charMatIndex[i]);
  if (!info || m >= info->meshInfo.size()) return nullptr;
  return &info->meshInfo[m];
}

Vector3* MeshText::LiveQuad(int index) const {
  MeshInfo* mi = LiveMesh(index);
  const auto v = static_cast<std::size_t>(charVertIndex[Checked(index)]);
  // The test on mi comes first because v means something only for a character LiveMesh accepted.
  // The size test catches a newer, shorter layout.
  if (!mi || v + 3 >= mi->vertices.size()) return nullptr;
  return &mi->vertices[v];
}

Color32* MeshText::LiveColors(int index) const {
  MeshInfo* mi = LiveMesh(index);
  const auto v = static_cast<std::size_t>(charVertIndex[Checked(index)]);
  if (!mi || v + 3 >= mi->colors32.size()) return nullptr;
  return &mi->colors32[v];
}

void MeshText::SetCharColor(int index, Color32 color) const {
  // Does nothing for a character without a quad, so loops may pass blanks. The change shows after
  // UpdateColors.
  if (Color32* c = LiveColors(index)) {
    for (int k = 0; k < 4; ++k) c[k] = color;
  }
}

Vector3 MeshText::CurrentCharCenter(int index) const {
  const Vector3* q = LiveQuad(index);
  if (!q) return CharCenter(index);
  // Vertices 0 and 2 are opposite corners, so their midpoint stays the centre however the quad is
  // turned.
  return Vector3((q[0].x + q[2].x) * 0.5f, (q[0].y + q[2].y) * 0.5f, 0.0f);
}

Vector3 MeshText::CurrentCharUp(int index) const {
  const Vector3* q = LiveQuad(index);
  if (!q) return Vector3::zero;
  // Not normalized: its length is the quad's current height, scale included.
  return Vector3(q[1].x - q[0].x, q[1].y - q[0].y, 0.0f);
}

void MeshText::SetCharCenter(int index, Vector3 charPos) {
  const Vector3* rest = RestQuad(index);
  Vector3* live = LiveQuad(index);
  if (rest && live) {
    // Measured from the rest centre, so repeated calls do not add up. A rest centre of (3, 0) and
    // a target of (5, 1) shift each rest vertex by (2, 1).
    const Vector3 shift = charPos - CharCenter(index);
    for (int k = 0; k < 4; ++k) live[k] = rest[k] + shift;
  }
  UpdateGeometry();
}

void MeshText::PoseChar(int index, Vector3 charPos, Quaternion rot, float scale) {
  const Vector3* rest = RestQuad(index);
  Vector3* live = LiveQuad(index);
  if (rest && live) {
    const Vector3 c = CharCenter(index);
    // Centring first makes the letter turn about itself and not about the text's origin. A corner
    // 1 to the right of the centre, turned 90 degrees and scaled by 2, ends 2 above charPos.
    for (int k = 0; k < 4; ++k) live[k] = rot * (rest[k] - c) * scale + charPos;
  }
  UpdateGeometry();
}

}  // namespace game
