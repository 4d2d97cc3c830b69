#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/shader.h"

namespace engine {
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace engine

namespace game {

// The steam machine's plume: a ribbon built at run time, rows of five vertices from the
// bottom up, its width pulsing with a wave that travels up, widening toward the top and
// swaying sideways by noise, its texture scrolling. Hidden until the machine runs, then
// faded in through the material's "_Visibility" (-1 hidden, 2 fully shown).
class SteamTrail : public engine::Component {
 public:
  static constexpr int kRow = 5;  // vertices a row, left to right
  static constexpr int kVisibility = engine::Shader::PropertyToID("_Visibility");
  static constexpr int kSteamTex = engine::Shader::PropertyToID("_SteamTex");

  // Scene values.
  int steps = 1;                                   // rows, at least 1
  float length = 1;                                // height, local units
  float width = 1;                                 // base width, local units
  float growth = 1;                                // width factor at the top
  float speed = 1;                                 // rate of the plume's clock
  float freq = 1;                                  // frequency of the width pulse along the plume
  float texSpeed = 0;                              // texture scroll per unit of the clock
  float swayAmount = 0;                            // local units
  float swayFreq = 0;                              // along the plume
  float swaySpeed = 0;                             // per unit of the clock
  engine::Ref<engine::MeshRenderer> meshRenderer;  // its own when not set
  engine::Ref<engine::MeshFilter> meshFilter;      // its own when not set

  bool active = false;  // the plume is on
  std::shared_ptr<engine::Mesh> mesh;
  std::vector<engine::Vector3> points;  // steps x 5
  std::vector<int> triangles;           // 24 x (steps - 1)
  std::vector<engine::Vector2> uv;      // steps x 5
  int currentSteps = 0;                 // the row count the mesh was built for
  float time = 0;                       // the plume's clock

  // The fade-in, for the caller to start on this component.
  engine::Routine PumpOut();
  // Switches the plume on and fades it in.
  void SetActive();
  // A new mesh for `steps` rows; restarts the clock.
  void CreateMesh();
  // The rows' vertices at the current clock, written into the mesh in place.
  void PointUpdate();

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  engine::Material* Material();
  std::shared_ptr<engine::Material> material_;  // the renderer's own copy, taken once
};

}  // namespace game
