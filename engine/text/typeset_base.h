#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/text/rich_text_parser.h"
#include "engine/text/text_info.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace engine {

class FontAsset;
class Material;
class Mesh;

// The rich mesh text shared by Typeset (world) and TypesetUI (canvas): text with rich
// tags, a font with fallbacks (one sub-mesh per font), size, colour and gradient,
// alignment and wrapping in its RectTransform's rect (added with size 0 when missing:
// no wrapping, laid out about the pivot).
//
// Changing what shapes the text marks it dirty; dirty texts are laid out in the render
// phase, or at once by ForceMeshUpdate. A layout rebuilds textInfo (its arrays are live:
// code edits vertices and colours in place) and uploads every sub-mesh; edited arrays
// reach the meshes only through the push calls, and the next layout overwrites them.
// Changing only the colour or the gradient rewrites the vertex colours (not the
// geometry) in the render phase.
//
// Bad input never stops the text: more than 400 characters or 100 words is cut, invalid
// UTF-8 shows U+FFFD, a malformed tag shows as written, a character no font has shows as
// a glyph of the primary font; each is logged once per text or font set.
class TypesetBase : public Graphic {
 public:
  explicit TypesetBase(float unitsPerPoint);
  // Settings only: the copy lays out into meshes of its own.
  TypesetBase(const TypesetBase& other);
  ~TypesetBase() override;

  const std::string& text() const { return text_; }
  void SetText(std::string_view text);
  const std::shared_ptr<FontAsset>& font() const { return font_; }
  // Null keeps the current font (and logs).
  void SetFont(std::shared_ptr<FontAsset> font);
  // With auto-sizing, the size the last layout chose.
  float fontSize() const;
  void SetFontSize(float size);
  bool enableAutoSizing() const { return autoSize_; }
  void SetEnableAutoSizing(bool on);
  float fontSizeMin() const { return sizeMin_; }
  void SetFontSizeMin(float size);
  float fontSizeMax() const { return sizeMax_; }
  void SetFontSizeMax(float size);
  TextAlignment alignment() const { return alignment_; }
  void SetAlignment(TextAlignment a);
  bool enableWordWrapping() const { return wrap_; }
  void SetEnableWordWrapping(bool on);
  // Off: tags are shown as written.
  bool richText() const { return richText_; }
  void SetRichText(bool on);

  // The vertex colours' source; a change rewrites only the colours.
  void SetColor(const Color& c) override;
  const VertexGradient& colorGradient() const { return gradient_; }
  void SetColorGradient(const VertexGradient& g);
  bool enableVertexGradient() const { return gradientOn_; }
  void SetEnableVertexGradient(bool on);

  TextInfo& textInfo() { return info_; }
  const TextInfo& textInfo() const { return info_; }
  // Around every drawn quad of the last layout, in local space.
  Bounds bounds() const { return bounds_; }

  // The font's material unless one was set.
  std::shared_ptr<Material> fontSharedMaterial() const;
  void SetFontSharedMaterial(std::shared_ptr<Material> material);
  // This text's own copy of the shared material, made on first access.
  std::shared_ptr<Material> fontMaterial();
  // As a graphic, a text draws sub-mesh 0 with its font's material (or its own copy).
  std::shared_ptr<Material> defaultMaterial() const override { return drawMaterial(); }

  // Lays out and uploads now, dirty or not, enabled or not.
  void ForceMeshUpdate();
  // Pushes the live arrays of every sub-mesh to its mesh.
  void UpdateVertexData() { UpdateVertexData(VertexAttributes::All); }
  void UpdateVertexData(VertexAttributes attributes);
  // Redraws sub-mesh `index` with `mesh` (whose vertices the caller has set). A bad index
  // or a null mesh logs and is ignored.
  void UpdateGeometry(const std::shared_ptr<Mesh>& mesh, int index);

  struct PushCounts {
    int layouts = 0;
    int geometry = 0;  // UpdateGeometry calls
    int vertices = 0;  // vertex pushes of UpdateVertexData
    int colors = 0;    // colour pushes of UpdateVertexData and colour-only refreshes
    int uvs = 0;
  };
  const PushCounts& pushCounts() const { return pushes_; }
  bool havePropertiesChanged() const { return verticesDirty_; }

  void SetVerticesDirty() override;
  void Rebuild() override;
  void Awake() override;

 protected:
  // After every layout and upload.
  virtual void OnLayout() {}
  bool IsDirty() const override { return Graphic::IsDirty() || colorsDirty_; }
  void OnPopulateMesh(VertexHelper& vh) override;
  Vector2 defaultRectSize() const override { return Vector2(0.0f, 0.0f); }
  void UpdateMaterial() override;
  // The material sub-mesh 0 draws with.
  std::shared_ptr<Material> drawMaterial() const;

 private:
  void Layout();
  void Upload();
  void SetColorsDirty();
  void Report(const RichTextParser::Report& parse, const TextLayout::Result& layout);
  TextLayout::Settings Settings() const;

  std::string text_;
  std::shared_ptr<FontAsset> font_;
  float fontSize_ = 36.0f;
  float usedSize_ = 36.0f;
  bool autoSize_ = false;
  float sizeMin_ = 18.0f;
  float sizeMax_ = 72.0f;
  TextAlignment alignment_ = TextAlignment::TopLeft;
  bool wrap_ = true;
  bool richText_ = true;
  VertexGradient gradient_;
  bool gradientOn_ = false;
  float unitsPerPoint_;
  std::shared_ptr<Material> sharedMaterialOverride_;
  std::shared_ptr<Material> materialInstance_;

  TextInfo info_;
  Bounds bounds_;
  bool colorsDirty_ = false;
  bool reportPending_ = true;  // log problems at the next layout
  PushCounts pushes_;
  TextLayout layout_;
  std::vector<RichTextParser::Char> chars_;
};

}  // namespace engine
