#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Material;
class Mesh;
class MeshFilter;
}  // namespace engine

namespace game {

class Spline;

// A ribbon mesh along a path, drawn by this object's mesh renderer. It follows the path
// in the frames the path was rebuilt; its material's visibility values are set every
// frame (the shader fades the ribbon from its start at v = 1 to its end at v = 0).
class SplineMesh : public engine::Component {
 public:
  engine::Ref<Spline> spline;
  int segments = 10;     // cross-sections along the ribbon, at least 2
  float width = 1;       // world units
  float tiling = 1;      // texture repeats along the ribbon
  float visibility = 1;  // factor on aVis and bVis
  float fadeRange = 0;   // to the material's "FadeRange"
  float aVis = 1;        // visibility at the ribbon's start
  float bVis = 1;        // visibility at the ribbon's end: reveals the ribbon that far

  engine::Ref<engine::MeshFilter> mF;
  std::shared_ptr<engine::Material> mat;  // the renderer's own copy
  std::shared_ptr<engine::Mesh> mesh;     // "SplineMesh"
  std::vector<engine::Vector3> vertices;  // 2 x segments, local space

  void OnEnable() override;
  void LateUpdate() override;

 private:
  void BuildMesh();
  void FollowPath();
  bool missingLogged_ = false;
};

}  // namespace game
