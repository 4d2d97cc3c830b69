/*
 * Turns a JSON text into checked rows and later into scene objects. Load finds and reads the file
 * and passes its text to Parse, which sends each entry through ReadRow and keeps either a row or a
 * problem text. Place then walks the kept rows and builds one object for each through the
 * SceneBuilder. Parse only collects problems; Load is what logs them.
 */
#include "scenes/support/placement_table.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/platform/file.h"
#include "engine/platform/json_text.h"
#include "engine/platform/path.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "scenes/support/scene_builder.h"

namespace game {

using Json = nlohmann::json;
using engine::Vector3;

namespace {

// Placements beyond this are content mistakes (and keep the float maths finite).
constexpr double kMaxCoordinate = 1e6;

// A slash is refused because scene paths use it as separator: an object named "A/B" could not be
// found by SceneBuilder::FindPath.
bool PlainName(std::string_view name) {
  return !name.empty() && name.find('/') == std::string_view::npos &&
         engine::Path::IsSafeRelative(name);
}

// Three finite numbers within range, or nothing.
std::optional<Vector3> ReadVector(const Json& v) {
  if (!v.is_array() || v.size() != 3) return std::nullopt;
  float xyz[3];
  for (std::size_t i = 0; i < 3; ++i) {
    if (!v[i].is_number()) return std::nullopt;
    // Read as double so that the range is checked before narrowing to float. The limit itself
    // passes: 1000000 is kept, 1000001 rejects the vector.
    double d = v[i].get<double>();
    if (!std::isfinite(d) || std::fabs(d) > kMaxCoordinate) return std::nullopt;
    xyz[i] = static_cast<float>(d);
  }
  return Vector3(xyz[0], xyz[1], xyz[2]);
}

// The row, or the reason it is skipped.
std::optional<PlacementTable::Row> ReadRow(const Json& r, std::string& why) {
  if (!r.is_object()) {
    why = "not an object";
    return std::nullopt;
  }
  PlacementTable::Row row;
  auto name = r.find("name");
  if (name == r.end() || !name->is_string() || !PlainName(name->get_ref<const std::string&>())) {
    why = "\"name\" must be a plain object name";
    return std::nullopt;
  }
  row.name = name->get<std::string>();
  auto position = r.find("position");
  std::optional<Vector3> p;
  // ReadVector runs only when the key exists, and p is set by the same test, so it holds a value
  // once this check is passed.
  if (position == r.end() || !(p = ReadVector(*position))) {
    why = "\"position\" must be three numbers";
    return std::nullopt;
  }
  row.position = *p;
  // A missing key keeps the default from Row (no rotation, scale 1), but a key that is present and
  // malformed rejects the whole row.
  for (auto [key, out] : {std::pair{"rotation", &row.rotation}, std::pair{"scale", &row.scale}}) {
    auto it = r.find(key);
    if (it == r.end()) continue;
    std::optional<Vector3> v = ReadVector(*it);
    if (!v) {
      why = std::string("\"") + key + "\" must be three numbers";
      return std::nullopt;
    }
    *out = *v;
  }
  if (auto it = r.find("sortingOrder"); it != r.end()) {
    // The type is tested before the value is read, so 3 is accepted while 3.5, and also 3.0, is
    // refused rather than truncated.
    if (!it->is_number_integer() || it->get<std::int64_t>() < -32768 ||
        it->get<std::int64_t>() > 32767) {
      why = "\"sortingOrder\" must be a whole number from -32768 to 32767";
      return std::nullopt;
    }
    row.sortingOrder = static_cast<int>(it->get<std::int64_t>());
  }
  for (auto [key, out] : {std::pair{"layer", &row.layer}, std::pair{"tag", &row.tag}}) {
    auto it = r.find(key);
    if (it == r.end()) continue;
    // An empty string is refused because in a Row it already means that no layer or tag was given.
    if (!it->is_string() || it->get_ref<const std::string&>().empty()) {
      why = std::string("\"") + key + "\" must be a name";
      return std::nullopt;
    }
    *out = it->get<std::string>();
  }
  return row;
}

}  // namespace

PlacementTable PlacementTable::Parse(std::string_view json, std::string_view file) {
  PlacementTable table;
  table.file_ = std::string(file);
  engine::JsonReadResult doc = engine::ReadJsonText(json);
  if (!doc.value) {
    table.problems_.push_back(table.file_ + ": not JSON (at byte " + std::to_string(doc.offset) +
                              "): " + doc.error);
    return table;
  }
  const Json& root = *doc.value;
  // Reading a missing key from a const Json is undefined, so contains() has to come before
  // root["rows"].
  if (!root.is_object() || !root.contains("rows") || !root["rows"].is_array()) {
    table.problems_.push_back(table.file_ + ": no \"rows\" list: not a placement table");
    return table;
  }
  const Json& rows = root["rows"];
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::string why;
    if (std::optional<Row> row = ReadRow(rows[i], why)) {
      table.rows_.push_back(std::move(*row));
    } else {
      // The index counts entries in the file, not kept rows: if the second of three is damaged,
      // the problem says rows[1] and rows_ ends up with two entries.
      table.problems_.push_back(table.file_ + ": rows[" + std::to_string(i) + "]: " + why +
                                "; row skipped");
    }
  }
  return table;
}

// Both early returns log their error directly and leave problems() empty, so an empty table
// without problems can still mean a failed load. file() then holds the bare name if the name was
// refused, or the full path if the file could not be read.
PlacementTable PlacementTable::Load(std::string_view name) {
  if (!engine::Path::IsSafeRelative(name)) {
    engine::Debug::LogError("Placement table '{0}' is not a plain relative name", name);
    PlacementTable empty;
    empty.file_ = std::string(name);
    return empty;
  }
  const std::string path =
      engine::Path::Combine(engine::Path::Combine(engine::Resources::assetsPath(), "scenes"),
                            std::string(name) + ".json");
  std::optional<std::string> text = engine::File::ReadAllText(path);
  if (!text) {
    engine::Debug::LogError("Placement table: no file '{0}'", path);
    PlacementTable empty;
    empty.file_ = path;
    return empty;
  }
  PlacementTable table = Parse(*text, path);
  for (const std::string& problem : table.problems_) engine::Debug::LogError("{0}", problem);
  return table;
}

// The result has one object per row in the same order, so made[i] belongs to rows()[i].
std::vector<engine::GameObject*> PlacementTable::Place(SceneBuilder& b, engine::GameObject* parent,
                                                       const Fill& fill) const {
  std::vector<engine::GameObject*> made;
  made.reserve(rows_.size());
  for (const Row& row : rows_) {
    SceneNode node = b.Object(row.name, parent).At(row.position).Rotated(row.rotation);
    node.Scaled(row.scale);
    if (!row.layer.empty()) node.Layer(row.layer);
    if (!row.tag.empty()) node.Tag(row.tag);
    // Runs after pose, layer and tag, so fill can override them, and before the sorting order,
    // which needs the renderers fill adds. An order set by fill is replaced when the row has its
    // own.
    if (fill) fill(node, row);
    if (row.sortingOrder) {
      std::vector<engine::Renderer*> renderers;
      node->GetComponents(renderers);
      for (engine::Renderer* r : renderers) r->SetSortingOrder(*row.sortingOrder);
    }
    made.push_back(node);
  }
  return made;
}

}  // namespace game
