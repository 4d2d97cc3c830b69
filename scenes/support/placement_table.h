#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector3.h"

namespace engine {
class GameObject;
}

namespace game {

class SceneBuilder;
class SceneNode;

// Bulk placements of plain data (trees, lamps, hub segments, spline points) kept as a
// JSON table in assets/scenes/<name>.json:
//   {"rows": [{"name": "Lamp01", "position": [0, 1, 0], "rotation": [0, 0, 45],
//              "scale": [1, 1, 1], "sortingOrder": 3, "layer": "CastOrder0", "tag": "Lamp"}]}
// Only "name" and "position" are required. A damaged row is skipped and the others are
// kept; the problems name the file and where in it they are.
class PlacementTable {
 public:
  struct Row {
    std::string name;          // a plain object name: no '/', no "." or ".."
    engine::Vector3 position;  // local, units
    engine::Vector3 rotation;  // local, Euler degrees
    engine::Vector3 scale{1, 1, 1};
    std::optional<int> sortingOrder;  // for the renderers of the placed object
    std::string layer;                // project layer name; empty keeps the default
    std::string tag;                  // empty keeps "Untagged"
  };

  // Reads the text; file names the source in the problems.
  static PlacementTable Parse(std::string_view json, std::string_view file);
  // Reads assets/scenes/<name>.json and logs each problem as an error. A missing file or
  // a name that is not a plain relative one gives an empty table (and an error).
  static PlacementTable Load(std::string_view name);

  const std::vector<Row>& rows() const { return rows_; }
  const std::vector<std::string>& problems() const { return problems_; }
  const std::string& file() const { return file_; }

  // Makes one object per row under parent with the row's pose, layer and tag; each
  // gets its components from fill, then the row's sorting order reaches its renderers.
  using Fill = std::function<void(SceneNode& node, const Row& row)>;
  std::vector<engine::GameObject*> Place(SceneBuilder& b, engine::GameObject* parent,
                                         const Fill& fill = nullptr) const;

 private:
  std::string file_;
  std::vector<Row> rows_;
  std::vector<std::string> problems_;
};

}  // namespace game
