/*
 * Turns text settings into meshes by way of dirty flags. Setters store a value and mark vertices,
 * colours or material dirty; Rebuild then does the cheapest sufficient work: a full layout, or
 * just a recolour or material swap. A layout parses the text into chars_, lets layout_ fill info_,
 * logs problems, uploads one mesh per entry of info_ and ends in OnLayout, where a subclass hooks
 * up its drawing. The push methods skip all that and send the live arrays of info_ straight to the
 * meshes.
 */
#include "engine/text/typeset_base.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/text/font_asset.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Exact comparison: the smallest difference counts as a change, and a NaN component never equals
// itself, so it marks the text dirty on every set.
bool Same(const Color& a, const Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool Same(const VertexGradient& a, const VertexGradient& b) {
  return Same(a.topLeft, b.topLeft) && Same(a.topRight, b.topRight) &&
         Same(a.bottomLeft, b.bottomLeft) && Same(a.bottomRight, b.bottomRight);
}

// NaN, infinity, zero and negative sizes give the fallback. SetFontSize(-5) on a text of size 36
// yields 36 again, so the setter returns without marking anything dirty.
float Sanitized(float size, float fallback) {
  return std::isfinite(size) && size > 0.0f ? size : fallback;
}

}  // namespace

TypesetBase::TypesetBase(float unitsPerPoint)
    : font_(FontAsset::Default()), unitsPerPoint_(unitsPerPoint) {}

// The material override is shared with the source, but a material instance is not carried over:
// the copy draws with the shared material until its own fontMaterial call. The layout data, meshes
// and push counts start fresh, so the vertices are marked dirty.
TypesetBase::TypesetBase(const TypesetBase& other)
    : Graphic(other),
      text_(other.text_),
      font_(other.font_),
      fontSize_(other.fontSize_),
      usedSize_(other.usedSize_),
      autoSize_(other.autoSize_),
      sizeMin_(other.sizeMin_),
      sizeMax_(other.sizeMax_),
      alignment_(other.alignment_),
      wrap_(other.wrap_),
      richText_(other.richText_),
      gradient_(other.gradient_),
      gradientOn_(other.gradientOn_),
      unitsPerPoint_(other.unitsPerPoint_),
      sharedMaterialOverride_(other.sharedMaterialOverride_) {
  verticesDirty_ = true;
}

TypesetBase::~TypesetBase() = default;

void TypesetBase::SetText(std::string_view text) {
  if (text == text_) return;
  text_.assign(text);
  // Only a new text or font re-arms the log, so resizing or realigning a faulty text does not
  // repeat its warnings.
  reportPending_ = true;
  SetVerticesDirty();
}

void TypesetBase::SetFont(std::shared_ptr<FontAsset> font) {
  if (!font) {
    Debug::LogWarning("Text on '{0}': no font given; kept '{1}'", gameObject()->name(),
                      font_ ? font_->name() : std::string("none"));
    return;
  }
  if (font == font_) return;
  font_ = std::move(font);
  reportPending_ = true;
  // A font change can alter the material as well as the glyphs, so marking the vertices alone
  // would not do.
  SetAllDirty();
}

float TypesetBase::fontSize() const { return autoSize_ ? usedSize_ : fontSize_; }

void TypesetBase::SetFontSize(float size) {
  const float kept = Sanitized(size, fontSize_);
  if (kept == fontSize_) return;
  fontSize_ = kept;
  SetVerticesDirty();
}

void TypesetBase::SetEnableAutoSizing(bool on) {
  if (on == autoSize_) return;
  autoSize_ = on;
  SetVerticesDirty();
}

void TypesetBase::SetFontSizeMin(float size) {
  const float kept = Sanitized(size, sizeMin_);
  if (kept == sizeMin_) return;
  sizeMin_ = kept;
  // The limits matter only while auto-sizing. Otherwise the value is just stored, and switching
  // auto-sizing on marks the text dirty and so picks it up.
  if (autoSize_) SetVerticesDirty();
}

void TypesetBase::SetFontSizeMax(float size) {
  const float kept = Sanitized(size, sizeMax_);
  if (kept == sizeMax_) return;
  sizeMax_ = kept;
  if (autoSize_) SetVerticesDirty();
}

void TypesetBase::SetAlignment(TextAlignment a) {
  if (a == alignment_) return;
  alignment_ = a;
  SetVerticesDirty();
}

void TypesetBase::SetEnableWordWrapping(bool on) {
  if (on == wrap_) return;
  wrap_ = on;
  SetVerticesDirty();
}

void TypesetBase::SetRichText(bool on) {
  if (on == richText_) return;
  richText_ = on;
  SetVerticesDirty();
}

void TypesetBase::SetColor(const Color& c) {
  if (Same(c, color_)) return;
  color_ = c;
  SetColorsDirty();
}

void TypesetBase::SetColorGradient(const VertexGradient& g) {
  if (Same(g, gradient_)) return;
  gradient_ = g;
  SetColorsDirty();
}

void TypesetBase::SetEnableVertexGradient(bool on) {
  if (on == gradientOn_) return;
  gradientOn_ = on;
  SetColorsDirty();
}

void TypesetBase::SetColorsDirty() {
  colorsDirty_ = true;
  RequestRebuild();
}

void TypesetBase::SetVerticesDirty() {
  verticesDirty_ = true;
  RequestRebuild();
}

std::shared_ptr<Material> TypesetBase::fontSharedMaterial() const {
  if (sharedMaterialOverride_) return sharedMaterialOverride_;
  return font_ ? font_->material() : nullptr;
}

// Null drops the override and returns to the font's material.
void TypesetBase::SetFontSharedMaterial(std::shared_ptr<Material> material) {
  sharedMaterialOverride_ = std::move(material);
  // drawMaterial prefers the instance, so keeping the old one would hide the material just set.
  materialInstance_.reset();
  SetMaterialDirty();
}

std::shared_ptr<Material> TypesetBase::fontMaterial() {
  if (!materialInstance_) {
    std::shared_ptr<Material> source = fontSharedMaterial();
    if (!source) return nullptr;
    // Copied from the override if there is one, else from the font's material, at this moment;
    // later changes to that source do not reach the instance through this class.
    materialInstance_ = std::make_shared<Material>(*source);
    materialInstance_->name = source->name + " (Instance)";
    // The renderer still holds the shared material, so the instance shows only after the next
    // material update or layout.
    SetMaterialDirty();
  }
  return materialInstance_;
}

std::shared_ptr<Material> TypesetBase::drawMaterial() const {
  return materialInstance_ ? materialInstance_ : fontSharedMaterial();
}

void TypesetBase::UpdateMaterial() {
  // Only sub-mesh 0 follows the override and the instance; the other entries keep the material
  // they have. OnLayout then passes the list on to the subclass.
  if (!info_.meshInfo.empty()) info_.meshInfo[0].material = drawMaterial();
  OnLayout();
}

TextLayout::Settings TypesetBase::Settings() const {
  TextLayout::Settings s;
  s.font = font_;
  s.fontSize = fontSize_;
  s.unitsPerPoint = unitsPerPoint_;
  s.alignment = alignment_;
  const RectTransform* rt = GetComponent<RectTransform>();
  s.rect = rt ? rt->rect() : Rect();
  s.wordWrapping = wrap_;
  s.autoSize = autoSize_;
  s.fontSizeMin = sizeMin_;
  s.fontSizeMax = sizeMax_;
  s.color = color_;
  s.gradient = gradientOn_;
  s.colorGradient = gradient_;
  return s;
}

void TypesetBase::Layout() {
  RichTextParser::Report parse;
  // One past the limit, so the layout sees that the text was cut.
  RichTextParser::Parse(text_, richText_, chars_, parse, TextLayout::kMaxCharacters + 1);
  TextLayout::Result result;
  layout_.Run(chars_, Settings(), info_, result);
  // The layout receives at most 401 characters, so its own count would understate a long text; the
  // parser's count replaces it for the log.
  if (result.characterCountBeforeClamp > 0) result.characterCountBeforeClamp = parse.characterCount;
  // fontSize() returns this while auto-sizing; fontSize_ keeps the size that was asked for.
  usedSize_ = result.fontSize;
  bounds_ = result.bounds;
  if (reportPending_) Report(parse, result);
  reportPending_ = false;
  Upload();
  // A full layout also covers pending colour and material changes, so all three flags clear. They
  // clear before OnLayout, so a change an override makes there is not wiped here.
  verticesDirty_ = false;
  colorsDirty_ = false;
  materialDirty_ = false;
  ++pushes_.layouts;
  OnLayout();
}

void TypesetBase::Report(const RichTextParser::Report& parse, const TextLayout::Result& result) {
  const std::string& who = gameObject()->name();
  if (parse.invalidUtf8) {
    Debug::LogWarning("Text on '{0}': invalid UTF-8 at byte {1}; shown as U+FFFD", who,
                      parse.firstInvalidByte);
  }
  // Byte 0 is a valid position, so a negative value stands for no malformed tag.
  if (parse.firstMalformedTag >= 0) {
    Debug::LogWarning("Text on '{0}': '<' at byte {1} starts no complete tag; shown as written",
                      who, parse.firstMalformedTag);
  }
  if (result.characterCountBeforeClamp > 0) {
    Debug::LogWarning("Text on '{0}': {1} characters; only the first {2} are shown", who,
                      result.characterCountBeforeClamp, TextLayout::kMaxCharacters);
  }
  if (result.wordsClamped) {
    Debug::LogWarning("Text on '{0}': more than {1} words; shown up to word {1}", who,
                      TextLayout::kMaxWords);
  }
  if (result.missingGlyphs > 0) {
    Debug::LogWarning(
        "Text on '{0}': {1} character(s) in no font (first U+{2:04X}); drawn in font '{3}'", who,
        result.missingGlyphs, static_cast<std::uint32_t>(result.firstMissing),
        font_ ? font_->name() : std::string("Default"));
  }
}

void TypesetBase::Upload() {
  const std::string& owner = gameObject()->name();
  for (std::size_t m = 0; m < info_.meshInfo.size(); ++m) {
    MeshInfo& mi = info_.meshInfo[m];
    // A mesh is made only for an entry without one and refilled by later layouts. On an object
    // called Title the names run "Title Text", "Title Text 1", "Title Text 2".
    if (!mi.mesh) {
      mi.mesh =
          std::make_shared<Mesh>(m == 0 ? owner + " Text" : owner + " Text " + std::to_string(m));
    }
    if (m == 0) mi.material = drawMaterial();
    Mesh& mesh = *mi.mesh;
    // Triangles first, so a vertex count change never meets stale indices.
    mesh.SetTriangles(std::span<const int>(), 0);
    mesh.SetVertices(mi.vertices);
    mesh.SetUVs(mi.uvs0);
    mesh.SetColors(mi.colors32);
    mesh.SetTriangles(mi.triangles, 0);
    mesh.RecalculateBounds();
    mesh.UploadMeshData();
  }
}

void TypesetBase::ForceMeshUpdate() { Layout(); }

// Triangles are not pushed, so edited arrays must still fit the indices from the last layout.
// Bounds are recalculated only when positions are pushed, as colours and UVs cannot move them.
// Each counter rises once per call, however many sub-meshes there are.
void TypesetBase::UpdateVertexData(VertexAttributes attributes) {
  for (MeshInfo& mi : info_.meshInfo) {
    if (!mi.mesh) continue;
    if (HasAttribute(attributes, VertexAttributes::Vertices)) {
      mi.mesh->SetVertices(mi.vertices);
      mi.mesh->RecalculateBounds();
    }
    if (HasAttribute(attributes, VertexAttributes::Uv0)) mi.mesh->SetUVs(mi.uvs0);
    if (HasAttribute(attributes, VertexAttributes::Colors32)) mi.mesh->SetColors(mi.colors32);
    mi.mesh->UploadMeshData();
  }
  if (HasAttribute(attributes, VertexAttributes::Vertices)) ++pushes_.vertices;
  if (HasAttribute(attributes, VertexAttributes::Colors32)) ++pushes_.colors;
  if (HasAttribute(attributes, VertexAttributes::Uv0)) ++pushes_.uvs;
}

void TypesetBase::UpdateGeometry(const std::shared_ptr<Mesh>& mesh, int index) {
  if (!mesh || index < 0 || index >= static_cast<int>(info_.meshInfo.size())) {
    Debug::LogError("Text on '{0}': UpdateGeometry with {1} for sub-mesh {2} of {3}; ignored",
                    gameObject()->name(), mesh ? "a mesh" : "no mesh", index,
                    info_.meshInfo.size());
    return;
  }
  MeshInfo& mi = info_.meshInfo[static_cast<std::size_t>(index)];
  // The given mesh takes over the entry, and the live arrays in info_ are left as they were; a
  // later UpdateVertexData would write those arrays into this mesh.
  if (mi.mesh != mesh) mi.mesh = mesh;
  mesh->RecalculateBounds();
  mesh->UploadMeshData();
  ++pushes_.geometry;
  // Lets the subclass notice that an entry may now hold a different mesh.
  OnLayout();
}

void TypesetBase::Rebuild() {
  // Layout reads the current colours and material itself, so the lighter steps below run only when
  // the vertices are clean.
  if (verticesDirty_) {
    Layout();
  } else {
    if (colorsDirty_) {
      // Recolouring rewrites colours32 from the settings, so colours edited in place are lost
      // here, while edited vertices stay.
      TextLayout::Recolor(Settings(), info_);
      for (MeshInfo& mi : info_.meshInfo) {
        if (mi.mesh) mi.mesh->SetColors(mi.colors32);
      }
      ++pushes_.colors;
      colorsDirty_ = false;
    }
    if (materialDirty_) {
      UpdateMaterial();
      materialDirty_ = false;
    }
  }
}

// Left empty because Layout and Upload build the geometry, not the vertex helper.
void TypesetBase::OnPopulateMesh(VertexHelper& /*vh*/) {}

void TypesetBase::Awake() {
  // Called for its side effect: it adds the RectTransform when missing, so that Settings finds a
  // rect to lay out in.
  rectTransform();
  SetVerticesDirty();
}

}  // namespace engine
