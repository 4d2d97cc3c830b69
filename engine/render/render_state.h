#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector4.h"

namespace engine {

class Material;

// What a renderer would read from the engine as a whole: shader globals, scene render
// settings, sorting layers, the built-in materials and the immediate-mode draws of the
// frame. One per engine; tests read it directly.
class RenderState final : public EngineService {
 public:
  RenderState();
  ~RenderState() override;
  static RenderState& Get();

  struct Global {
    int id = 0;
    Vector4 value;
    int writes = 0;
  };
  void SetGlobal(int id, const Vector4& value);
  // Null when never set.
  const Global* FindGlobal(int id) const;
  const std::vector<Global>& globals() const { return globals_; }

  // Scene settings (RenderSettings reads and writes these).
  Color ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  float fogDensity = 0.01f;  // exponential fog, per world unit

  // Sorting layers by id; "Default" is id 0 and always first.
  int SortingLayerID(std::string_view name) const;  // -1 when unknown
  int DefineSortingLayer(std::string_view name);
  const std::vector<std::string>& sortingLayers() const { return sortingLayers_; }

  enum class BuiltinMaterial { Sprite, Mesh, UI, Line };
  // Shared by every renderer that was given no material of its own.
  const std::shared_ptr<Material>& Builtin(BuiltinMaterial which);

  // Immediate-mode draws and material passes of the current frame, cleared when the
  // next frame starts.
  struct MeshDraw {
    std::string mesh;  // the mesh's name
    int vertexCount = 0;
    int indexCount = 0;
    int subMesh = -1;  // -1: every sub-mesh
    Matrix4x4 matrix;
    std::string material;  // the material of the last SetPass, empty when none
  };
  struct Pass {
    std::string material;
    int pass = 0;
  };
  std::vector<MeshDraw> meshDraws;
  std::vector<Pass> passes;
  int combineCalls = 0;  // Mesh::CombineMeshes calls in the run

 private:
  std::vector<Global> globals_;
  std::vector<std::string> sortingLayers_{"Default"};
  std::shared_ptr<Material> builtins_[4];
  int frameHook_ = 0;
};

// The scene's render settings, stored in the engine's RenderState.
class RenderSettings {
 public:
  static Color ambientLight() { return RenderState::Get().ambientLight; }
  static void SetAmbientLight(const Color& c) { RenderState::Get().ambientLight = c; }
  static bool fog() { return RenderState::Get().fog; }
  static void SetFog(bool on) { RenderState::Get().fog = on; }
  static Color fogColor() { return RenderState::Get().fogColor; }
  static void SetFogColor(const Color& c) { RenderState::Get().fogColor = c; }
  static float fogDensity() { return RenderState::Get().fogDensity; }
  static void SetFogDensity(float d) { RenderState::Get().fogDensity = d; }
};

// Named sorting layers, in draw order (a higher value draws later).
class SortingLayer {
 public:
  static int NameToID(std::string_view name) { return RenderState::Get().SortingLayerID(name); }
  static std::string IDToName(int id);
  // Adds a layer after the existing ones; an existing name keeps its id.
  static int Define(std::string_view name) { return RenderState::Get().DefineSortingLayer(name); }
};

}  // namespace engine
