#pragma once

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/ui/vertex_helper.h"

namespace engine {

class Canvas;
class EventSystem;
class Graphic;
class GraphicRaycaster;

// The engine's canvas UI bookkeeping: enabled canvases, ray casters and event systems
// in the order they were enabled, and the graphics waiting to be rebuilt. The render
// phase first keeps root canvases on the screen, then rebuilds every dirty graphic (texts
// are laid out there). Lists hold handles and are compacted outside their walks, so the
// steady frame allocates nothing.
class UIRegistry final : public EngineService {
 public:
  UIRegistry();
  static UIRegistry& Get();
  // Null when no engine or no UI exists yet (teardown paths must not create it).
  static UIRegistry* Find();

  // Registered while enabled.
  void AddCanvas(Canvas* c);
  void RemoveCanvas(Canvas* c);
  void AddRaycaster(GraphicRaycaster* r);
  void RemoveRaycaster(GraphicRaycaster* r);
  void AddEventSystem(EventSystem* e);
  void RemoveEventSystem(EventSystem* e);
  const std::vector<Ref<Canvas>>& canvases() const { return canvases_; }
  const std::vector<Ref<GraphicRaycaster>>& raycasters() const { return raycasters_; }
  const std::vector<Ref<EventSystem>>& eventSystems() const { return eventSystems_; }

  // Queued once until rebuilt.
  void QueueRebuild(Graphic* g);
  // Root canvases onto the screen, then the dirty graphics; the render phase runs it.
  void UpdateCanvases();
  void UpdateRootCanvases();

  // Shared by every rebuild: cleared before each.
  VertexHelper& scratch() { return scratch_; }

 private:
  std::vector<Ref<Canvas>> canvases_;
  std::vector<Ref<GraphicRaycaster>> raycasters_;
  std::vector<Ref<EventSystem>> eventSystems_;
  std::vector<Ref<Graphic>> rebuildQueue_;
  VertexHelper scratch_;
  int hook_ = 0;
  bool rebuilding_ = false;
};

}  // namespace engine
