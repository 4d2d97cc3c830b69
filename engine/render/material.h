#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector4.h"
#include "engine/render/shader.h"

namespace engine {

class Texture2D;

// Shader values by property id: floats, ints, colours, vectors and textures with their
// offset and scale. Materials are assets shared through std::shared_ptr; a renderer
// hands out a copy of its own on first access to `material()`.
class Material {
 public:
  explicit Material(std::shared_ptr<Shader> shader);
  // Same shader, name and values; a new asset.
  Material(const Material& other);
  Material& operator=(const Material&) = delete;
  ~Material();

  std::string name;
  int hideFlags = 0;  // stored only

  const std::shared_ptr<Shader>& shader() const { return shader_; }
  void SetShader(std::shared_ptr<Shader> shader);
  // The shader's queue until one is set; -1 goes back to the shader's.
  int renderQueue() const;
  void SetRenderQueue(int queue) { renderQueue_ = queue < -1 ? -1 : queue; }

  // Reading a property that was never set gives zero (or a null texture).
  bool HasProperty(std::string_view name) const { return Find(IdOf(name)) != nullptr; }
  bool HasProperty(int id) const { return Find(id) != nullptr; }

  void SetFloat(std::string_view name, float v) { SetFloat(IdOf(name), v); }
  void SetFloat(int id, float v);
  float GetFloat(std::string_view name) const { return GetFloat(IdOf(name)); }
  float GetFloat(int id) const;
  // Ints are stored as floats, as a shader sees them.
  void SetInt(std::string_view name, int v) { SetFloat(name, static_cast<float>(v)); }
  void SetInt(int id, int v) { SetFloat(id, static_cast<float>(v)); }
  int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  int GetInt(int id) const { return static_cast<int>(GetFloat(id)); }
  void SetColor(std::string_view name, const Color& c) { SetColor(IdOf(name), c); }
  void SetColor(int id, const Color& c);
  Color GetColor(std::string_view name) const { return GetColor(IdOf(name)); }
  Color GetColor(int id) const;
  void SetVector(std::string_view name, const Vector4& v) { SetVector(IdOf(name), v); }
  void SetVector(int id, const Vector4& v);
  Vector4 GetVector(std::string_view name) const { return GetVector(IdOf(name)); }
  Vector4 GetVector(int id) const;
  void SetTexture(std::string_view name, std::shared_ptr<Texture2D> t) {
    SetTexture(IdOf(name), std::move(t));
  }
  void SetTexture(int id, std::shared_ptr<Texture2D> t);
  std::shared_ptr<Texture2D> GetTexture(std::string_view name) const {
    return GetTexture(IdOf(name));
  }
  std::shared_ptr<Texture2D> GetTexture(int id) const;
  // Offset and scale of a texture property; default (0, 0) and (1, 1).
  void SetTextureOffset(std::string_view name, const Vector2& v) {
    SetTextureOffset(IdOf(name), v);
  }
  void SetTextureOffset(int id, const Vector2& v);
  Vector2 GetTextureOffset(std::string_view name) const { return GetTextureOffset(IdOf(name)); }
  Vector2 GetTextureOffset(int id) const;
  void SetTextureScale(std::string_view name, const Vector2& v) { SetTextureScale(IdOf(name), v); }
  void SetTextureScale(int id, const Vector2& v);
  Vector2 GetTextureScale(std::string_view name) const { return GetTextureScale(IdOf(name)); }
  Vector2 GetTextureScale(int id) const;

  // "_Color" and "_MainTex".
  Color color() const { return GetColor(kColor); }
  void SetColor(const Color& c) { SetColor(kColor, c); }
  std::shared_ptr<Texture2D> mainTexture() const { return GetTexture(kMainTex); }
  void SetMainTexture(std::shared_ptr<Texture2D> t) { SetTexture(kMainTex, std::move(t)); }
  Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTex); }
  void SetMainTextureOffset(const Vector2& v) { SetTextureOffset(kMainTex, v); }
  Vector2 mainTextureScale() const { return GetTextureScale(kMainTex); }
  void SetMainTextureScale(const Vector2& v) { SetTextureScale(kMainTex, v); }

  // Makes this material current for immediate-mode drawing; recorded for the frame.
  bool SetPass(int pass);

  static constexpr int kColor = Shader::PropertyToID("_Color");
  static constexpr int kMainTex = Shader::PropertyToID("_MainTex");

 private:
  struct Property {
    int id = 0;
    Vector4 value;  // floats in x; colours as (r, g, b, a)
    std::shared_ptr<Texture2D> texture;
    Vector2 offset{0.0f, 0.0f};
    Vector2 scale{1.0f, 1.0f};
  };
  static int IdOf(std::string_view name);
  const Property* Find(int id) const;
  Property& Slot(int id);

  std::shared_ptr<Shader> shader_;
  int renderQueue_ = -1;  // -1: the shader's
  std::vector<Property> properties_;
};

}  // namespace engine
