#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/animation_curve.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace engine

namespace game {

// A curved band of mist wrapped round the object's vertical axis: one column per 4
// degrees of its span, its top and bottom edges shaped by two curves. Built when
// created and again in the late update after updateMesh is set.
class MistPiece : public engine::Component {
 public:
  static constexpr std::size_t kListCapacity = 32767;
  static constexpr int kMaxRows = 8;

  float radius = 1;                    // distance from the vertical axis, units
  float dir = 0;                       // degrees about +y of the band's middle
  float yScale = 1;                    // height factor, at least 0.1
  float angleRange = 90;               // degrees the band spans
  engine::AnimationCurve topCurve;     // top edge's height over the band 0..1
  engine::AnimationCurve bottomCurve;  // bottom edge's height over the band 0..1
  int pointCount = 2;                  // columns, derived from angleRange when built
  int rows = 2;                        // 2..8
  float textureRepeat = 1;
  float textureOffset = 0;

  engine::Ref<engine::MeshFilter> mF;
  engine::Ref<engine::MeshRenderer> mR;
  std::shared_ptr<engine::Mesh> mesh;
  std::vector<engine::Vector3> vertices;
  std::vector<engine::Vector3> normals;
  std::vector<engine::Vector2> uvs;
  std::vector<int> triangles;
  bool updateMesh = false;  // rebuild at the next late update

  void CreateMesh();

  void Awake() override;
  void LateUpdate() override;
};

}  // namespace game
