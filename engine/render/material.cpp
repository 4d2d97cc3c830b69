/*
 * Stores shader properties in a small list searched by id, next to a shader and an optional render
 * queue. Setters go through Slot, which creates a missing entry; getters go through Find, which
 * never does, and return a fixed default instead. SetPass adds to the RenderState's list of
 * passes, where a following Graphics::DrawMeshNow finds the material.
 */
#include "engine/render/material.h"

#include "engine/render/render_state.h"
#include "engine/render/texture2d.h"

namespace engine {

Material::Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {
  if (shader_) name = shader_->name();
}

// The property list is copied, so setting a value on the copy leaves the source alone; the shader
// and textures themselves are shared.
Material::Material(const Material& other)
    : name(other.name),
      hideFlags(other.hideFlags),
      shader_(other.shader_),
      renderQueue_(other.renderQueue_),
      properties_(other.properties_) {}

Material::~Material() = default;

// The name and the properties set so far are kept.
void Material::SetShader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }

int Material::renderQueue() const {
  // A negative value means the material has no queue of its own and follows its shader.
  if (renderQueue_ >= 0) return renderQueue_;
  return shader_ ? shader_->renderQueue() : 2000;
}

int Material::IdOf(std::string_view name) { return Shader::PropertyToID(name); }

const Material::Property* Material::Find(int id) const {
  for (const Property& p : properties_) {
    if (p.id == id) return &p;
  }
  return nullptr;
}

// The reference is good only until another property is added, since the list may then move. A new
// entry starts with scale 1,1 and offset 0,0, matching the getters' defaults, so setting one field
// does not alter what the others report.
Material::Property& Material::Slot(int id) {
  for (Property& p : properties_) {
    if (p.id == id) return p;
  }
  properties_.push_back(Property{id, {}, nullptr, {0.0f, 0.0f}, {1.0f, 1.0f}});
  return properties_.back();
}

// Floats, colours and vectors share one value per id: after SetFloat with 0.5, GetColor on that id
// gives (0.5, 0, 0, 0).
void Material::SetFloat(int id, float v) { Slot(id).value = Vector4(v, 0.0f, 0.0f, 0.0f); }
float Material::GetFloat(int id) const {
  const Property* p = Find(id);
  return p ? p->value.x : 0.0f;
}

void Material::SetColor(int id, const Color& c) { Slot(id).value = Vector4(c.r, c.g, c.b, c.a); }
Color Material::GetColor(int id) const {
  const Property* p = Find(id);
  return p ? Color(p->value.x, p->value.y, p->value.z, p->value.w) : Color::clear;
}

void Material::SetVector(int id, const Vector4& v) { Slot(id).value = v; }
Vector4 Material::GetVector(int id) const {
  const Property* p = Find(id);
  return p ? p->value : Vector4();
}

void Material::SetTexture(int id, std::shared_ptr<Texture2D> t) { Slot(id).texture = std::move(t); }
std::shared_ptr<Texture2D> Material::GetTexture(int id) const {
  const Property* p = Find(id);
  return p ? p->texture : nullptr;
}

void Material::SetTextureOffset(int id, const Vector2& v) { Slot(id).offset = v; }
Vector2 Material::GetTextureOffset(int id) const {
  const Property* p = Find(id);
  return p ? p->offset : Vector2(0.0f, 0.0f);
}

void Material::SetTextureScale(int id, const Vector2& v) { Slot(id).scale = v; }
Vector2 Material::GetTextureScale(int id) const {
  const Property* p = Find(id);
  return p ? p->scale : Vector2(1.0f, 1.0f);
}

bool Material::SetPass(int pass) {
  RenderState::Get().passes.push_back(RenderState::Pass{name, pass});
  return true;
}

}  // namespace engine
