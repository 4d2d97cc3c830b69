#pragma once

#include <array>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/text/text_info.h"
#include "interface/text_anim/word_range.h"

namespace engine {
class Transform;
class TypesetBase;
}  // namespace engine

namespace game {

// The rest pose of one laid-out mesh text, per character and per word, for the texts
// that move their letters: a plain object that each animating text owns. The animators
// compute new quads from the rest copy, write them into the text's live arrays and push
// them with UpdateGeometry.
//
// All positions are in the text's local space. A character's quad is four vertices from
// charVertIndex in sub-mesh charMatIndex: bottom-left, top-left, top-right, bottom-right.
// The arrays have fixed room for kMaxChars characters and kMaxWords words; Setup fills
// their first charCount and wordCount entries and never grows them.
class MeshText {
 public:
  static constexpr int kMaxChars = 400;
  static constexpr int kMaxWords = 100;

  MeshText();

  engine::Ref<engine::TypesetBase> tmp;                // the text that was set up
  engine::Ref<engine::Transform> transform;            // its transform
  std::array<int, kMaxChars> charVertIndex{};          // first vertex of the quad in its sub-mesh
  std::array<int, kMaxChars> charMatIndex{};           // its sub-mesh
  std::array<engine::Bounds, kMaxChars> charBounds{};  // rest rectangle, z size 0
  // Has a quad of its own. Blanks, line breaks and the like draw nothing.
  std::array<bool, kMaxChars> validChar{};
  // Widened over the blanks and marks after a word, and the last one to the text's end;
  // characters before the first word belong to none.
  std::array<WordRange, kMaxWords> wordRanges{};
  std::array<engine::Bounds, kMaxWords> wordBounds{};  // around the word's drawn quads
  std::vector<engine::MeshInfo> cachedMeshInfo;        // rest copy of every sub-mesh
  int charCount = 0;
  int wordCount = 0;

  // The text's own live layout data (not a copy), or null once the text is gone.
  engine::TextInfo* textInfo() const;

  // Lays the text out now and takes its rest pose. Again whenever its text changes.
  void Setup(engine::TypesetBase* component);
  // Pushes every sub-mesh's live vertices to its mesh and has the text redraw it.
  void UpdateGeometry();
  // Pushes every sub-mesh's live vertex colours.
  void UpdateColors();
  // A fresh copy of every sub-mesh's vertex data as it is now.
  std::vector<engine::MeshInfo> GetMeshInfo() const;

  // The first word that holds the character; 0 (logged once per set-up) when none does.
  int GetWord(int charIndex);
  engine::Vector3 CharCenter(int index) const { return charBounds[Checked(index)].center; }
  engine::Vector3 WordCenter(int index) const;
  // From the live quad: the midpoint of its first and third vertex, z 0.
  engine::Vector3 CurrentCharCenter(int index) const;
  // From the live quad: its left edge, second vertex minus first, z 0.
  engine::Vector3 CurrentCharUp(int index) const;
  // Moves the character's rest quad without turning it, then UpdateGeometry.
  void SetCharCenter(int index, engine::Vector3 charPos);
  // The rest quad turned and scaled about its own centre, centred at charPos; then
  // UpdateGeometry.
  void PoseChar(int index, engine::Vector3 charPos, engine::Quaternion rot, float scale);

  // The character's four rest vertices (valid characters only).
  const engine::Vector3* RestQuad(int index) const;
  // The character's four live vertices, or null when it has none or the text's arrays
  // no longer hold them (the text was laid out anew without a Setup).
  engine::Vector3* LiveQuad(int index) const;
  // Its four live vertex colours, or null like LiveQuad.
  engine::Color32* LiveColors(int index) const;
  // Writes one colour into the character's four live vertex colours.
  void SetCharColor(int index, engine::Color32 color) const;

 private:
  int Checked(int index) const;
  engine::MeshInfo* LiveMesh(int index) const;

  bool noWordLogged_ = false;
};

}  // namespace game
