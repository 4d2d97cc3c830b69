#pragma once

#include <memory>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class FontAsset;
class Material;
class Mesh;

// Where a text block sits in its rect, and how its lines align.
enum class TextAlignment {
  TopLeft = 0,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight,
};

enum class HorizontalAlignment { Left = 0, Center = 1, Right = 2 };
enum class VerticalAlignment { Top = 0, Middle = 1, Bottom = 2 };

inline HorizontalAlignment HorizontalOf(TextAlignment a) {
  return static_cast<HorizontalAlignment>(static_cast<int>(a) % 3);
}
inline VerticalAlignment VerticalOf(TextAlignment a) {
  return static_cast<VerticalAlignment>(static_cast<int>(a) / 3);
}

// Four corner colours multiplied into a text's colour when the gradient is enabled.
struct VertexGradient {
  Color topLeft = Color::white;
  Color topRight = Color::white;
  Color bottomLeft = Color::white;
  Color bottomRight = Color::white;

  VertexGradient() = default;
  explicit VertexGradient(const Color& all)
      : topLeft(all), topRight(all), bottomLeft(all), bottomRight(all) {}
  VertexGradient(const Color& tl, const Color& tr, const Color& bl, const Color& br)
      : topLeft(tl), topRight(tr), bottomLeft(bl), bottomRight(br) {}
};

// Which vertex channels a push sends to the meshes.
enum class VertexAttributes : unsigned { None = 0, Vertices = 1, Colors32 = 2, Uv0 = 4, All = 7 };
inline VertexAttributes operator|(VertexAttributes a, VertexAttributes b) {
  return static_cast<VertexAttributes>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
inline bool HasAttribute(VertexAttributes set, VertexAttributes a) {
  return (static_cast<unsigned>(set) & static_cast<unsigned>(a)) != 0;
}

// One character of the shown text (one Unicode code point, rich tags removed).
struct CharacterInfo {
  char32_t character = 0;
  int index = 0;  // byte offset of the character in the text as set
  // First of its four vertices in its sub-mesh; 0 for characters that draw nothing.
  int vertexIndex = 0;
  int materialReferenceIndex = 0;  // its sub-mesh
  bool isVisible = false;          // has a quad of its own
  int lineNumber = 0;
  int wordNumber = -1;  // -1 outside words
  float pointSize = 0.0f;
  float origin = 0.0f;    // pen x before the character
  float xAdvance = 0.0f;  // pen x after it
  float baseLine = 0.0f;
  // The quad (for characters that draw nothing: the box of their advance).
  Vector3 bottomLeft, topLeft, topRight, bottomRight;
  Color32 color;
};

// A maximal run of letters and digits.
struct WordInfo {
  int firstCharacterIndex = 0;
  int lastCharacterIndex = 0;
  int characterCount = 0;
};

struct LineInfo {
  int firstCharacterIndex = 0;
  int lastCharacterIndex = 0;  // includes the line break that ended the line
  int characterCount = 0;
  int visibleCharacterCount = 0;
  float width = 0.0f;  // trailing blanks not counted
  float ascender = 0.0f;
  float baseline = 0.0f;
  float descender = 0.0f;
  HorizontalAlignment alignment = HorizontalAlignment::Left;
};

// One sub-mesh: the glyphs of one font (material). The arrays are live: code edits them
// and pushes them to `mesh` through the text component.
struct MeshInfo {
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<FontAsset> font;
  std::shared_ptr<Material> material;
  int vertexCount = 0;
  std::vector<Vector3> vertices;  // four per drawn character: BL, TL, TR, BR
  std::vector<Vector2> uvs0;
  std::vector<Color32> colors32;
  std::vector<int> triangles;
};

// Everything a layout produced, refreshed by every layout. Arrays hold exactly their
// counts; their room is reused, so laying out again allocates only to grow.
class TextInfo {
 public:
  int characterCount = 0;
  int spaceCount = 0;
  int wordCount = 0;
  int lineCount = 0;
  int materialCount = 0;  // sub-meshes; 1 or more once laid out
  std::vector<CharacterInfo> characterInfo;
  std::vector<WordInfo> wordInfo;
  std::vector<LineInfo> lineInfo;
  std::vector<MeshInfo> meshInfo;

  // A copy of every sub-mesh's vertices, uvs and colours; the copies hold no mesh.
  std::vector<MeshInfo> CopyMeshInfoVertexData() const;
};

}  // namespace engine
