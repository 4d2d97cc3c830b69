#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {
class Material;
}

namespace game {

// The developers' immediate-mode drawing kit: any code may ask for a line shape in world
// space, colour it, push it to a depth and hold it for some seconds; the component on the
// drawing camera records every live shape after that camera's frame (see DrawRecord) and
// the kit recycles the shapes whose time is up. Shapes come from fixed pools made when the
// kit goes live, so drawing never allocates. While the kit is off, or no camera exists,
// every request returns NullShape, on which every shape method is harmless.
//
// All shapes lie in planes parallel to x-y; turning is about the forward (z) axis, positive
// angles turning x towards y.
class DRAW final : public engine::Component, public engine::IPostRender {
 public:
  class Shape;

  static constexpr int kMaxJobs = 1000;  // live shapes at once

  // Going live makes the pools and the job list; going off drops every shape and the
  // drawing component. Setting the value it already has does nothing.
  static bool Enabled() { return _enabled; }
  static void SetEnabled(bool value);
  // Only the editor (the runner's --editor) keeps it; elsewhere it stays false.
  static bool EditorDraw() { return _editorDraw; }
  static void SetEditorDraw(bool value);
  // Live and a drawing camera exists.
  static bool DrawStuff();
  // The camera set, else the main camera (null when neither exists); the drawing
  // component is added to its object on first use.
  static engine::Camera* DrawCam();
  static void SetDrawCam(engine::Camera* camera);
  // Within the drawing camera's view, with a margin of 0.1 / aspect across and
  // 0.1 * aspect up and down (viewport units). False without a camera.
  static bool OnScreen(const engine::Vector3& pos);
  static const std::shared_ptr<engine::Material>& LineMaterial();
  static const std::shared_ptr<engine::Material>& PolygonMaterial();

  static Shape& NullShape();
  // The live shapes in the order they were requested.
  static std::span<Shape* const> shapeJobs();
  // Points of an automatic circle: ceil(max(8, 2 * radius * pi * 1.25)).
  static int DrawSegments(float radius);

  // Requests: each returns the shape for chaining (a compound drawing returns the shape
  // that carries the others as its sub-shapes), or NullShape.
  static Shape& Vector(const engine::Vector3& point, const engine::Vector3& direction);
  // The segment cut into 2 * gaps + 1 equal parts, every other one drawn.
  static Shape& GapVector(const engine::Vector3& point, const engine::Vector3& direction, int gaps);
  // A circle at each end and a segment between their rims when they don't touch.
  static Shape& DotVector(const engine::Vector3& point, const engine::Vector3& direction,
                          float radiusA, float radiusB);
  // segments 0: automatic (DrawSegments).
  static Shape& Circle(const engine::Vector3& pos, float radius, int segments = 0);
  static Shape& MultiCircle(const engine::Vector3& pos, float radius, int count, float ringDistance,
                            int segments = 0);
  // Tip at point + direction, or at point with flip; size is the head's length.
  static Shape& Arrow(const engine::Vector3& point, const engine::Vector3& direction, float size,
                      bool flip = false);
  static Shape& Jagg(const engine::Vector3& point, const engine::Vector3& direction, int segments,
                     float width, float length);
  static Shape& JaggArrow(const engine::Vector3& point, const engine::Vector3& direction,
                          float size, int segments, float width, float length, bool flip = false);
  // segments 0: automatic; an even count is raised by one. angle in degrees.
  static Shape& JaggCircle(const engine::Vector3& pos, float radius, float width, int segments = 0,
                           float angle = 0);
  static Shape& Rectangle(const engine::Vector3& pos, const engine::Vector2& dimensions,
                          float angle = 0);
  static Shape& JaggRectangle(const engine::Vector3& pos, const engine::Vector2& dimensions,
                              int segments, float width, float length, float angle = 0);
  static Shape& Line(std::span<const engine::Vector2> points);
  static Shape& Line(std::span<const engine::Vector3> points);
  // pointFunc(i) gives point i; called pointCount times, in order.
  template <typename PointFunc>
  static Shape& Line(int pointCount, PointFunc&& pointFunc);

  // Point i of a zigzag of `segments` points along the segment: the ends and the middle
  // lie on it, the others alternate to either side.
  static engine::Vector3 GetJagg(int i, const engine::Vector3& point,
                                 const engine::Vector3& direction, int segments, float width,
                                 float length);

  // Records every live shape. setClean marks the camera's render: a shape without a hold
  // time is drawn once, then recycled before the next render.
  static void Render(bool setClean);

  void OnPostRender(engine::Camera& camera) override;

 private:
  friend class Shape;
  static void EnableOrDisable();
  // segments < 0: a straight shaft, else a zigzag one.
  static Shape& MakeArrow(const engine::Vector3& point, const engine::Vector3& direction,
                          float size, bool flip, int segments, float width, float length);
  // Gives back a chain made so far when a compound request runs out of shapes.
  static Shape& Abandon(Shape* made);

  static inline engine::Ref<engine::Camera> setCamera;
  static inline bool _enabled = false;
  static inline bool _editorDraw = false;
  static inline bool _drawStuff = false;
  static inline engine::Ref<DRAW> inst;
  static inline bool cleanUp = false;
  static inline std::vector<Shape*> jobs;  // capacity kMaxJobs while live
};

}  // namespace game

// Every caller chains on the shape, so the kit's header brings it in whole.
#include "devtools/draw_shape.h"
