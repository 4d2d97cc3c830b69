#pragma once

#include <memory>
#include <span>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace engine {
class Camera;
class Mesh;
}  // namespace engine

namespace game {

// One shape as the drawing kit drew it: lines between consecutive points, in its colour.
struct DrawnShape {
  engine::Color color;
  float depth = 0.0f;  // z of its first point (SetDepth puts every point there)
  std::span<const engine::Vector3> points;  // world space
  bool filled = false;                      // its mesh went into the frame's combined mesh
};

// What the drawing kit would have put on screen in the last render of its camera, since
// nothing is drawn: every live shape in request order, and the combined filled mesh.
// Replaced at each render of the drawing camera; tests and the runner's trace read it.
// Storage is reserved when the kit goes live, so recording allocates nothing.
class DrawRecord {
 public:
  // Frame count of the last render (-1 before any), and the camera it followed.
  static int frame();
  static engine::Camera* camera();
  static std::span<const DrawnShape> shapes();
  // Lines drawn: each shape's points less one.
  static int lineCount();
  // The filled shapes' meshes combined, or null when the last render had none.
  static const engine::Mesh* mesh();

  // The kit's side.
  static void Reserve(std::size_t shapes, std::size_t points);
  static void Release();
  static void Begin(engine::Camera& camera);
  static void Add(const engine::Color& color, std::span<const engine::Vector3> points, bool filled);
  // The record's own mesh, which the kit fills with the frame's filled shapes.
  static engine::Mesh& CombinedMesh();
  static void SetHasMesh(bool hasMesh);
  // One "draw" line in the trace for this render, when someone listens.
  static void EmitTrace();
};

}  // namespace game
