#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/vector4.h"

namespace engine {

// A named shader. Nothing is compiled: a shader is a name, a default render queue and
// the entry point of the shader globals. Shaders live for the run and are shared.
class Shader {
 public:
  // Pure: the same name always gives the same id, in every run and in static
  // initialisation (32-bit FNV-1a of the bytes).
  static constexpr int PropertyToID(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
      hash ^= static_cast<std::uint8_t>(c);
      hash *= 16777619u;
    }
    return static_cast<int>(hash);
  }

  // Built-in names: "Engine/Sprite", "Engine/Mesh", "Engine/UI", "Engine/Text",
  // "Engine/Line" and "Hidden/Internal-Colored". Others exist once registered. An
  // unknown name logs a warning and gives null.
  static std::shared_ptr<Shader> Find(std::string_view name);
  // Returns the shader already registered under that name, if any.
  static std::shared_ptr<Shader> Register(std::string name, int renderQueue = 2000);

  const std::string& name() const { return name_; }
  // 2000 opaque geometry, 3000 transparent.
  int renderQueue() const { return renderQueue_; }

  // Shader globals, one store per engine; tests read them back. An unset global reads
  // as zero.
  static void SetGlobalFloat(std::string_view name, float value);
  static void SetGlobalFloat(int id, float value);
  static float GetGlobalFloat(std::string_view name);
  static float GetGlobalFloat(int id);
  static void SetGlobalVector(std::string_view name, const Vector4& value);
  static void SetGlobalVector(int id, const Vector4& value);
  static Vector4 GetGlobalVector(std::string_view name);
  static Vector4 GetGlobalVector(int id);
  static void SetGlobalColor(std::string_view name, const Color& value);
  static void SetGlobalColor(int id, const Color& value);
  static Color GetGlobalColor(std::string_view name);
  static Color GetGlobalColor(int id);

  Shader(std::string name, int renderQueue) : name_(std::move(name)), renderQueue_(renderQueue) {}

 private:
  std::string name_;
  int renderQueue_;
};

}  // namespace engine
