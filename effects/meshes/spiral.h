#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/animation_curve.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {
class Mesh;
class MeshFilter;
}  // namespace engine

namespace game {

// A twisted ribbon that winds out from the object along its +z, turning as a whole,
// with a scrolling texture and a fade over its last stretch.
//
// Vertex colours: red carries `tex` per point, alpha the opacity; the material reads
// both. Geometry is built when created (and each frame while liveUpdate is set);
// colours and texture coordinates are rewritten every frame.
class Spiral : public engine::Component {
 public:
  // Working lists start with this much room, so building never grows them in play.
  static constexpr std::size_t kListCapacity = 32767;

  int pointsCount = 2;          // points along the ribbon, at least 2
  float turnSpeed = 0;          // degrees per second about +z
  float offset = 0;             // degrees added to the turn
  float angle = 0;              // accumulated turn, degrees
  float alpha = 1;              // overall opacity 0..1
  float finish = 0;             // fraction at the ribbon's end over which `fade` runs
  float depth = 0;              // units along +z from the first to the last point
  float twist = 0;              // degrees about z from the first to the last point
  float radius = 1;             // distance from the axis at the last point, units
  float width = 0.5f;           // half the ribbon's width at the last point, units
  float radPow = 1;             // >= 1: growth of radius along the ribbon
  float widthPow = 1;           // >= 1: growth of width along the ribbon
  float uvSpread = 1;           // texture v over the ribbon
  float uvSpeed = 0;            // texture v per second
  float uvPow = 1;              // shaping of v along the ribbon
  float uvOffset = 0;           // accumulated scroll
  engine::AnimationCurve fade;  // opacity over the finish range 0..1
  engine::AnimationCurve tex;   // per-point value 0..1, into the red channel
  bool liveUpdate = false;      // rebuild the geometry every frame (tuning)

  engine::Ref<engine::MeshFilter> mF;
  std::shared_ptr<engine::Mesh> mesh;
  std::vector<engine::Vector3> vertices;
  std::vector<engine::Color32> colors;
  std::vector<engine::Vector2> uvs;
  std::vector<int> triangles;

  void SetAlphaFinish(float newAlpha, float newFinish);
  void UpdateGeometry();

  void Awake() override;
  void Update() override;

 private:
  int builtPoints_ = 0;  // the point count the mesh was last built with
};

}  // namespace game
