#pragma once

#include <memory>
#include <string>
#include <vector>

#include "scenes/support/scene_builder.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace game {

class BackgroundAnim;
class HubArtControll;
class HubSegmentManager;
class SortRenderers;
class SpriteLOD;
class TreeAnimator;
class TreeSwapper;
class WindAndForce;

// What shapes one hub's forest. The layout is worked out from these numbers alone (no
// random draws at build time), so a hub looks the same in every run.
struct HubTreesLayout {
  int hub = 1;               // 1..3; shifts the layout so the hubs differ
  std::string clockPath;     // the hub's clock from the scene's roots ("RoomManager/Hub/HubClock")
  int treesPerSegment = 16;  // placed trees per 15-degree slice, 60..320 units out
  int deadTreesPerSegment = 3;  // never animated, 320..420 units out
  int hillsPerSegment = 4;      // hill sprites (level of detail), 150..450 units out
  int propsPerSegment = 2;      // swaying bushes, 40..140 units out
  int backgroundTrees = 8;      // always animated, on the horizon
  float windDir = 0.6f;
  float turbulence = 0.3f;
  bool sorter = false;  // add a SortRenderers for a scene that has none
  // The forest stands on the hub's turning ring (parent under "Turn", which the clock
  // turns) before a camera that stays: the slices shown are those before the camera.
  bool ringTurns = false;
};

// The pieces the builder made, for the level scenes and the tests.
struct HubTrees {
  engine::GameObject* root = nullptr;  // "HubTrees"
  WindAndForce* wind = nullptr;
  HubSegmentManager* segments = nullptr;
  TreeAnimator* trees = nullptr;
  BackgroundAnim* background = nullptr;
  HubArtControll* art = nullptr;
  TreeSwapper* swapper = nullptr;
  SortRenderers* sorter = nullptr;  // null unless asked for
  std::vector<std::shared_ptr<engine::Sprite>> treeTypes;
  int placedTrees = 0;
  int deadTrees = 0;
  int sliceObjects = 0;  // hills and props the segment manager switches
};

// "HubTrees" under parent (a root when null): the wind, the segment manager, three
// tree types with their hidden templates, the placed, dead and background trees, hills
// and bushes sorted into the 24 slices, and the art control watching the view (the
// object whose forward is the hub camera's: a turning camera rig, or the main camera
// of a hub whose ring turns). The hub's clock is at layout.clockPath.
HubTrees BuildHubTrees(SceneBuilder& b, engine::GameObject* view, const HubTreesLayout& layout,
                       engine::GameObject* parent = nullptr);

}  // namespace game
