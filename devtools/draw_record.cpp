/*
 * Keeps a copy of the drawing camera's last render in a single static record. Reserve sets the
 * room, Begin empties the record for a new render, Add copies in one shape at a time, and
 * EmitTrace writes out the result. Reserve has to come first, because Add leaves out whatever
 * exceeds the capacity. The spans handed to readers point into the record's own storage, so they
 * hold only until the next Begin, Reserve or Release.
 */
#include "devtools/draw_record.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/trace.h"
#include "engine/render/mesh.h"

namespace game {

namespace {

struct Record {
  int frame = -1;
  engine::Ref<engine::Camera> camera;
  std::vector<DrawnShape> shapes;
  // Every shape's points side by side; reserved to what the pools hold, so the spans in
  // `shapes` never move.
  std::vector<engine::Vector3> points;
  int lines = 0;
  std::shared_ptr<engine::Mesh> mesh;
  // The mesh object is kept from render to render for reuse; this tells whether its content
  // belongs to the last one.
  bool hasMesh = false;
};

Record& TheRecord() {
  static Record record;
  return record;
}

}  // namespace

int DrawRecord::frame() { return TheRecord().frame; }
engine::Camera* DrawRecord::camera() { return TheRecord().camera.get(); }
std::span<const DrawnShape> DrawRecord::shapes() { return TheRecord().shapes; }
int DrawRecord::lineCount() { return TheRecord().lines; }
const engine::Mesh* DrawRecord::mesh() {
  const Record& r = TheRecord();
  return r.hasMesh ? r.mesh.get() : nullptr;
}

void DrawRecord::Reserve(std::size_t shapes, std::size_t points) {
  Record& r = TheRecord();
  r.shapes.clear();
  r.points.clear();
  r.lines = 0;
  r.hasMesh = false;
  r.shapes.reserve(shapes);
  r.points.reserve(points);
  if (!r.mesh) r.mesh = std::make_shared<engine::Mesh>("DRAW_Combined");
}

void DrawRecord::Release() {
  Record& r = TheRecord();
  // Assigning a fresh record gives up the storage and the mesh and puts the frame back to -1.
  r = Record{};
}

void DrawRecord::Begin(engine::Camera& camera) {
  Record& r = TheRecord();
  r.frame = engine::Time::frameCount();
  r.camera = &camera;
  // Clearing a vector keeps its capacity, which Add relies on as its limit.
  r.shapes.clear();
  r.points.clear();
  r.lines = 0;
  r.hasMesh = false;
}

void DrawRecord::Add(const engine::Color& color, std::span<const engine::Vector3> points,
                     bool filled) {
  Record& r = TheRecord();
  // Past the reserve the spans already handed out would move: such a shape is left out.
  if (points.empty() || r.points.size() + points.size() > r.points.capacity() ||
      r.shapes.size() == r.shapes.capacity())
    return;
  // Taken before the insert: after shapes of 2 and 5 points, the next one starts at index 7.
  const std::size_t first = r.points.size();
  r.points.insert(r.points.end(), points.begin(), points.end());
  r.shapes.push_back({color, points.front().z, {r.points.data() + first, points.size()}, filled});
  // Five points make four lines; a single point adds none.
  r.lines += static_cast<int>(points.size()) - 1;
}

engine::Mesh& DrawRecord::CombinedMesh() {
  Record& r = TheRecord();
  if (!r.mesh) r.mesh = std::make_shared<engine::Mesh>("DRAW_Combined");
  return *r.mesh;
}

void DrawRecord::SetHasMesh(bool hasMesh) { TheRecord().hasMesh = hasMesh; }

void DrawRecord::EmitTrace() {
  if (!engine::Trace::enabled()) return;
  const Record& r = TheRecord();
  // A render without shapes leaves no line in the trace.
  if (r.shapes.empty()) return;
  nlohmann::json shapes = nlohmann::json::array();
  for (const DrawnShape& s : r.shapes) {
    nlohmann::json points = nlohmann::json::array();
    for (const engine::Vector3& p : s.points) points.push_back({p.x, p.y, p.z});
    shapes.push_back({{"color", {s.color.r, s.color.g, s.color.b, s.color.a}},
                      {"depth", s.depth},
                      {"points", std::move(points)},
                      {"filled", s.filled}});
  }
  // The camera may be gone by now; its name is then written as an empty string.
  const engine::Camera* cam = r.camera.get();
  engine::Trace::Emit("draw", {{"camera", cam ? cam->gameObject()->name() : std::string()},
                               {"lines", r.lines},
                               {"shapes", std::move(shapes)}});
}

}  // namespace game
