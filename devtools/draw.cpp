/*
 * Turns drawing requests into polylines and hands the live ones to DrawRecord after the drawing
 * camera's frame. A request works out its points and fills a shape from Shape::Get, which also
 * appends it to jobs; compound drawings chain their parts with SetSub, so one call on the returned
 * shape reaches them all. Render walks jobs and raises cleanUp, after which the next request or
 * marked render frees the shapes whose hold is over. Requests give NullShape until SetEnabled has
 * made the pools and a camera exists.
 */
#include "devtools/draw.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "devtools/draw_record.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/math/matrix4x4.h"
#include "engine/platform/application.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"

namespace game {

using engine::Camera;
using engine::Vector2;
using engine::Vector3;

namespace {

// Every point the three pools hold: what one render can record at most.
constexpr std::size_t kPoolPoints = 1000 * 2 + 500 * 100 + 100 * 1000;

// Turned by `degrees` about the forward axis; positive turns x towards y.
Vector3 Turn(float degrees, const Vector3& v) {
  const float rad = degrees * engine::Mathf::Deg2Rad;
  const float c = std::cos(rad), s = std::sin(rad);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// A point count too large for any pool stays too large (the request warns), never wraps.
int PointCount(long long n) { return static_cast<int>(std::min<long long>(n, 1001)); }

}  // namespace

void DRAW::SetEnabled(bool value) {
  _enabled = value;
  EnableOrDisable();
}

// _enabled is the state asked for, _drawStuff the one in force. Acting only on a difference
// matters: making the pools again while live would destroy shapes that jobs still points to.
void DRAW::EnableOrDisable() {
  if (_drawStuff == _enabled) return;
  _drawStuff = _enabled;
  if (_drawStuff) {
    jobs.clear();
    jobs.reserve(kMaxJobs);
    Shape::CreatePools();
    DrawRecord::Reserve(kMaxJobs, kPoolPoints);
  } else {
    // The job list goes before the pools its pointers lead into; the swap also gives back the
    // capacity that clear() would keep.
    std::vector<Shape*>().swap(jobs);
    cleanUp = false;
    if (DRAW* d = inst.get(); d && engine::Engine::Exists()) engine::Destroy(d);
    inst = nullptr;
    Shape::DestroyPools();
    DrawRecord::Release();
  }
}

void DRAW::SetEditorDraw(bool value) { _editorDraw = value && engine::Application::isEditor(); }

// Not a plain query: DrawCam may add the drawing component to the camera's object. With the kit
// off, no camera is touched.
bool DRAW::DrawStuff() { return _drawStuff && DrawCam() != nullptr; }

Camera* DRAW::DrawCam() {
  Camera* cam = setCamera.get();
  if (!cam) cam = Camera::main();
  if (!cam) return nullptr;
  DRAW* d = inst.get();
  // The main camera can change between calls. The component on the former one stays there, but
  // inst moves on, and OnPostRender compares with inst, so the old one records nothing.
  if (!d || d->gameObject() != cam->gameObject()) {
    d = cam->gameObject()->GetComponent<DRAW>();
    if (!d) d = cam->gameObject()->AddComponent<DRAW>();
    inst = d;
  }
  return cam;
}

void DRAW::SetDrawCam(Camera* camera) {
  setCamera = camera;
  if (DRAW* d = inst.get()) engine::Destroy(d);
  inst = nullptr;
  if (camera) inst = camera->gameObject()->AddComponent<DRAW>();
}

bool DRAW::OnScreen(const Vector3& pos) {
  Camera* cam = DrawCam();
  if (!cam) return false;
  const Vector3 v = cam->WorldToViewportPoint(pos);
  const float aspect = cam->aspect();
  // An aspect of 2 gives margins of 0.05 across and 0.2 up and down: x may run from -0.05 to 1.05,
  // y from -0.2 to 1.2.
  const float mx = 0.1f / aspect, my = 0.1f * aspect;
  return v.x >= -mx && v.x <= 1.0f + mx && v.y >= -my && v.y <= 1.0f + my;
}

const std::shared_ptr<engine::Material>& DRAW::LineMaterial() {
  static std::shared_ptr<engine::Material> material;
  if (!material) {
    material = std::make_shared<engine::Material>(engine::Shader::Find("Hidden/Internal-Colored"));
    material->name = "DRAW_Line";
    material->hideFlags = 61;  // hidden and not saved; stored only
    material->SetRenderQueue(32767);
    material->SetInt("_SrcBlend", 5);   // source alpha
    material->SetInt("_DstBlend", 10);  // one minus source alpha
    material->SetInt("_Cull", 0);       // both faces
    material->SetInt("_ZWrite", 1);
  }
  return material;
}

const std::shared_ptr<engine::Material>& DRAW::PolygonMaterial() {
  static std::shared_ptr<engine::Material> material;
  if (!material) {
    material = std::make_shared<engine::Material>(engine::Shader::Register("DRAW_Polygon"));
    material->name = "DRAW_Polygon";
  }
  return material;
}

// Has no room for points and is shared by the refused requests, so callers can chain without a
// test; the chain walks in Shape stop at it.
DRAW::Shape& DRAW::NullShape() {
  static Shape none(0);
  return none;
}

std::span<DRAW::Shape* const> DRAW::shapeJobs() { return jobs; }

int DRAW::DrawSegments(float radius) {
  // About 1.25 points per unit of circumference: radius 2.5 gives 19.6, so 20 points; radius 1
  // gives 7.9, lifted to 8.
  const double n = std::ceil(std::max(8.0, 2.0 * radius * engine::Mathf::PI * 1.25));
  return n <= 1000.0 ? static_cast<int>(n) : 1001;  // NaN and huge radii: too many points
}

// Callers pass the head of the chain, since Reset follows the sub-shapes down from it; null means
// that not even the first part was made.
DRAW::Shape& DRAW::Abandon(Shape* made) {
  if (made) made->Reset();
  return NullShape();
}

DRAW::Shape& DRAW::Vector(const Vector3& point, const Vector3& direction) {
  return Shape::Get(2).SetVectorPoints(point, point + direction);
}

DRAW::Shape& DRAW::GapVector(const Vector3& point, const Vector3& direction, int gaps) {
  // One gap gives k = 3: along (3, 0, 0) the parts from 0 to 1 and from 2 to 3 are drawn. The
  // clamp keeps 2 * gaps + 1 from overflowing.
  const int k = 2 * std::clamp(gaps, 0, kMaxJobs) + 1;
  const Vector3 step = direction / static_cast<float>(k);
  Shape* last = nullptr;
  for (int i = 0; i < k; i += 2) {
    Shape& part = Vector(point + direction * (static_cast<float>(i) / static_cast<float>(k)), step);
    if (part.IsNull()) return Abandon(last);
    // The new part carries the older ones, so last heads the full chain, both for Abandon and for
    // the caller.
    if (last) part.SetSub(*last);
    last = &part;
  }
  return *last;
}

DRAW::Shape& DRAW::DotVector(const Vector3& point, const Vector3& direction, float radiusA,
                             float radiusB) {
  Shape& a = Circle(point, radiusA);
  if (a.IsNull()) return a;
  Shape& b = Circle(point + direction, radiusB);
  if (b.IsNull()) return Abandon(&a);
  a.SetSub(b);
  // Radii 0.1 and 0.25 at a distance of 2 leave a gap of 1.65, so the link runs from 0.1 to 1.75.
  // The negated test below also turns away a NaN gap.
  const float gap = direction.magnitude() - radiusA - radiusB;
  if (!(gap > 0.0f)) return a;
  const Vector3 unit = direction.normalized();
  Shape& link = Vector(point + unit * radiusA, unit * gap);
  if (link.IsNull()) return Abandon(&a);
  return link.SetSub(a);
}

DRAW::Shape& DRAW::Circle(const Vector3& pos, float radius, int segments) {
  if (segments < 0 || !std::isfinite(radius)) return NullShape();
  const int n = segments == 0 ? DrawSegments(radius) : segments;
  if (n < 2) return NullShape();  // a ring of one point draws nothing
  return Shape::Get(n).SetCirclePoints(pos, radius, n);
}

DRAW::Shape& DRAW::MultiCircle(const Vector3& pos, float radius, int count, float ringDistance,
                               int segments) {
  float rings = radius / ringDistance;  // no rings apart: as many as allowed, all alike
  if (std::isnan(rings)) rings = 0.0f;
  // Radius 1 with rings 0.4 apart gives 2.5, cut to two rings of radius 1 and 0.6. The limit must
  // come before the cast, as converting an infinite float to int is undefined.
  rings = std::min(std::max(rings, 0.0f), static_cast<float>(std::clamp(count, 0, kMaxJobs)));
  const int n = static_cast<int>(rings);
  Shape* last = nullptr;
  for (int i = 0; i < n; ++i) {
    Shape& ring = Circle(pos, radius - static_cast<float>(i) * ringDistance, segments);
    if (ring.IsNull()) return Abandon(last);
    if (last) ring.SetSub(*last);
    last = &ring;
  }
  return last ? *last : NullShape();
}

DRAW::Shape& DRAW::MakeArrow(const Vector3& point, const Vector3& direction, float size, bool flip,
                             int segments, float width, float length) {
  // The head is at most as long as the arrow, so the shaft can't run backwards past its start.
  const float h = std::max(std::min(direction.magnitude(), size), 0.0f);
  const Vector3 tip = flip ? point : point + direction;
  const Vector3 start = flip ? point + direction : point;
  const Vector3 back = (start - tip).normalized();
  const Vector3 shaftEnd = tip + back * h;
  Shape& shaft = segments < 0 ? Vector(start, shaftEnd - start)
                              : Jagg(start, shaftEnd - start, segments, width, length);
  if (shaft.IsNull()) return shaft;
  Shape& head = Shape::Get(4);
  if (head.IsNull()) return Abandon(&shaft);
  // 0.8660254 is the cosine of 30 degrees. For h = 0.3 each side is 0.346 long and, once turned,
  // reaches 0.3 back and 0.173 aside: an equilateral head.
  const Vector3 b = back * (h / 0.8660254f);  // the head's base lies h behind the tip
  head[0] = tip;
  head[1] = tip + Turn(30.0f, b);
  head[2] = tip + Turn(-30.0f, b);
  head[3] = tip;
  return head.SetSub(shaft);
}

DRAW::Shape& DRAW::Arrow(const Vector3& point, const Vector3& direction, float size, bool flip) {
  return MakeArrow(point, direction, size, flip, -1, 0.0f, 0.0f);
}

DRAW::Shape& DRAW::JaggArrow(const Vector3& point, const Vector3& direction, float size,
                             int segments, float width, float length, bool flip) {
  // Refused here because MakeArrow would take a negative count for a straight shaft.
  if (segments < 2) return NullShape();
  return MakeArrow(point, direction, size, flip, segments, width, length);
}

Vector3 DRAW::GetJagg(int i, const Vector3& point, const Vector3& direction, int segments,
                      float width, float length) {
  if (segments < 2) return point;
  const float t = static_cast<float>(i) / static_cast<float>(segments - 1);
  const Vector3 base = point + direction * t;
  const float magnitude = direction.magnitude();
  // The ends and the middle stay on the line; so does every point of a line of no length.
  if (!(magnitude > 0.0f) || (2 * i) % (segments - 1) == 0) return base;
  const Vector3 across = Turn(90.0f, direction / magnitude) * width;
  const Vector3 side = i % 2 == 0 ? -across : across;
  // side is already width long, so the offset is width times reach. Nine points along (8, 0, 0)
  // with width 0.1 and length 4 give a reach of 0.5, under the cap of 1: point 1 is (1, 0.05, 0),
  // point 2 is (2, -0.05, 0), and point 4, the middle, stays on the line.
  const float reach = std::min(std::max(length / magnitude, 0.0f), 10.0f * width);
  return base + side * reach;
}

DRAW::Shape& DRAW::Jagg(const Vector3& point, const Vector3& direction, int segments, float width,
                        float length) {
  if (segments < 2) return NullShape();
  return Shape::Get(segments).SetPoints(
      segments, [&](int i) { return GetJagg(i, point, direction, segments, width, length); });
}

DRAW::Shape& DRAW::JaggCircle(const Vector3& pos, float radius, float width, int segments,
                              float angle) {
  if (segments < 0 || !std::isfinite(radius)) return NullShape();
  int n = segments == 0 ? DrawSegments(radius) : segments;
  // With an odd count the first and last points both have even indices, so both lie on the inner
  // radius and the ring closes. 1000 becomes 1001, which Shape::Get refuses.
  if (n % 2 == 0) ++n;
  if (n < 2) return NullShape();
  return Shape::Get(n).SetJaggCirclePoints(pos, radius, width, n, angle);
}

namespace {

// Corners from the top left, clockwise, turned by `angle` about pos.
std::array<Vector3, 4> Corners(const Vector3& pos, const Vector2& dimensions, float angle) {
  const float x = dimensions.x / 2.0f, y = dimensions.y / 2.0f;
  return {pos + Turn(angle, {-x, y, 0.0f}), pos + Turn(angle, {x, y, 0.0f}),
          pos + Turn(angle, {x, -y, 0.0f}), pos + Turn(angle, {-x, -y, 0.0f})};
}

}  // namespace

DRAW::Shape& DRAW::Rectangle(const Vector3& pos, const Vector2& dimensions, float angle) {
  const std::array<Vector3, 4> c = Corners(pos, dimensions, angle);
  const Vector3 outline[5] = {c[0], c[1], c[2], c[3], c[0]};
  return Shape::Get(5).SetPoints(std::span<const Vector3>(outline));
}

DRAW::Shape& DRAW::JaggRectangle(const Vector3& pos, const Vector2& dimensions, int segments,
                                 float width, float length, float angle) {
  if (segments < 2) return NullShape();
  const std::array<Vector3, 4> c = Corners(pos, dimensions, angle);
  // Each side has its own run of points, both ends included, so corners come up twice: with 9
  // segments there are 36 points, and points 8 and 9 are the same corner.
  return Shape::Get(PointCount(4LL * segments)).SetPoints(4 * segments, [&](int i) {
    const int side = i / segments;
    const Vector3& from = c[static_cast<std::size_t>(side)];
    const Vector3& to = c[static_cast<std::size_t>((side + 1) % 4)];
    return GetJagg(i % segments, from, to - from, segments, width, length);
  });
}

DRAW::Shape& DRAW::Line(std::span<const Vector2> points) {
  return Shape::Get(PointCount(static_cast<long long>(points.size()))).SetPoints(points);
}

DRAW::Shape& DRAW::Line(std::span<const Vector3> points) {
  return Shape::Get(PointCount(static_cast<long long>(points.size()))).SetPoints(points);
}

void DRAW::Render(bool setClean) {
  if (!DrawStuff()) return;
  Camera* cam = DrawCam();
  // Comes before the test for jobs, so a frame without shapes empties the record instead of
  // leaving the previous one standing.
  DrawRecord::Begin(*cam);
  if (jobs.empty()) return;
  // The flag keeps a shape without a hold alive until it has been rendered. One marked render
  // raises it; the next request sweeps before taking a shape, and if none comes, the next marked
  // render sweeps here.
  if (setClean) {
    if (cleanUp)
      Shape::CleanUp();
    else
      cleanUp = true;
  }
  LineMaterial()->SetPass(0);
  bool anyMesh = false;
  for (const Shape* s : jobs) {
    // Add copies the points, so the record stays readable after the shape is recycled.
    DrawRecord::Add(s->color(), s->points(), s->mesh != nullptr);
    anyMesh = anyMesh || s->mesh != nullptr;
  }
  if (anyMesh) {
    // Merged into one mesh without per-shape matrices: the shapes are in world space.
    static std::vector<engine::CombineInstance> parts;
    parts.clear();
    for (const Shape* s : jobs) {
      if (s->mesh) parts.push_back({s->mesh, 0, engine::Matrix4x4::identity});
    }
    engine::Mesh& combined = DrawRecord::CombinedMesh();
    combined.CombineMeshes(parts, true, false);
    PolygonMaterial()->SetPass(0);
    engine::Graphics::DrawMeshNow(combined, engine::Matrix4x4::identity);
    // Begin took this mark back, so readers get the mesh only after a render that filled it.
    DrawRecord::SetHasMesh(true);
  }
  DrawRecord::EmitTrace();
}

void DRAW::OnPostRender(Camera&) {
  // A component left on a camera that no longer draws stays quiet.
  if (inst.get() == this) Render(true);
}

}  // namespace game
