/*
 * Looks shaders up by name in one list for the process and passes shader globals on to
 * RenderState. The name overloads hash the name with PropertyToID and call the id overloads, so
 * both forms reach the same entry. Floats, vectors and colours all travel as a Vector4, and
 * nothing here records which setter wrote an id.
 */
#include "engine/render/shader.h"

#include <vector>

#include "engine/core/debug.h"
#include "engine/render/render_state.h"

namespace engine {
namespace {

// Shaders outlive engines, like the scene registry: a process registers them once.
std::vector<std::shared_ptr<Shader>>& Registry() {
  // The lambda fills in the built-ins as the static is first used, so a lookup made during static
  // initialisation elsewhere already finds them.
  static std::vector<std::shared_ptr<Shader>> shaders = [] {
    std::vector<std::shared_ptr<Shader>> builtins;
    builtins.push_back(std::make_shared<Shader>("Engine/Sprite", 3000));
    builtins.push_back(std::make_shared<Shader>("Engine/Mesh", 2000));
    builtins.push_back(std::make_shared<Shader>("Engine/UI", 3000));
    builtins.push_back(std::make_shared<Shader>("Engine/Text", 3000));
    builtins.push_back(std::make_shared<Shader>("Engine/Line", 3000));
    builtins.push_back(std::make_shared<Shader>("Hidden/Internal-Colored", 3000));
    return builtins;
  }();
  return shaders;
}

std::shared_ptr<Shader> Lookup(std::string_view name) {
  for (const auto& s : Registry()) {
    if (s->name() == name) return s;
  }
  return nullptr;
}

// FindGlobal gives null for an id without a value; the default vector stands in for it, so the
// getters need no check of their own.
Vector4 GlobalOf(int id) {
  const RenderState::Global* g = RenderState::Get().FindGlobal(id);
  return g ? g->value : Vector4();
}

}  // namespace

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
  std::shared_ptr<Shader> found = Lookup(name);
  if (!found) Debug::LogWarning("Shader '{0}' not found", name);
  return found;
}

std::shared_ptr<Shader> Shader::Register(std::string name, int renderQueue) {
  // The first registration wins and the new queue is dropped: Register("Engine/Mesh", 3000) gives
  // back the built-in with queue 2000. Lookup is used instead of Find because a new name is normal
  // here and should not log a warning.
  if (std::shared_ptr<Shader> existing = Lookup(name)) return existing;
  Registry().push_back(std::make_shared<Shader>(std::move(name), renderQueue));
  return Registry().back();
}

void Shader::SetGlobalFloat(std::string_view name, float v) {
  SetGlobalFloat(PropertyToID(name), v);
}
void Shader::SetGlobalFloat(int id, float v) {
  // A float sits in x, so reading 0.5 back as a colour gives (0.5, 0, 0, 0), with alpha 0.
  RenderState::Get().SetGlobal(id, Vector4(v, 0.0f, 0.0f, 0.0f));
}
float Shader::GetGlobalFloat(std::string_view name) { return GetGlobalFloat(PropertyToID(name)); }
float Shader::GetGlobalFloat(int id) { return GlobalOf(id).x; }

void Shader::SetGlobalVector(std::string_view name, const Vector4& v) {
  SetGlobalVector(PropertyToID(name), v);
}
void Shader::SetGlobalVector(int id, const Vector4& v) { RenderState::Get().SetGlobal(id, v); }
Vector4 Shader::GetGlobalVector(std::string_view name) {
  return GetGlobalVector(PropertyToID(name));
}
Vector4 Shader::GetGlobalVector(int id) { return GlobalOf(id); }

void Shader::SetGlobalColor(std::string_view name, const Color& c) {
  SetGlobalColor(PropertyToID(name), c);
}
void Shader::SetGlobalColor(int id, const Color& c) {
  RenderState::Get().SetGlobal(id, Vector4(c.r, c.g, c.b, c.a));
}
Color Shader::GetGlobalColor(std::string_view name) { return GetGlobalColor(PropertyToID(name)); }
Color Shader::GetGlobalColor(int id) {
  const Vector4 v = GlobalOf(id);
  return {v.x, v.y, v.z, v.w};
}

}  // namespace engine
