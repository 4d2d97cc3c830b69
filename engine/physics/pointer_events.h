#pragma once

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/ref.h"

namespace engine {

class Collider;
class Component;

// The pointer notifications on 3D colliders, once a frame after the fixed steps: the
// main camera's ray through the pointer finds the nearest collider on the default cast
// layers; its object's components get OnMouseOver every frame it stays under the
// pointer, and OnMouseExit once when it no longer is (or when it is disabled), and
// OnMouseDrag every frame while button 0 is held after a press on it.
class PointerEvents final : public EngineService {
 public:
  PointerEvents();
  ~PointerEvents() override;

  Collider* hovered() const { return over_.get(); }
  Collider* pressed() const { return pressed_.get(); }

 private:
  void Run();

  Ref<Collider> over_;
  Ref<Collider> pressed_;
  std::vector<Ref<Component>> scratch_;
  int hook_ = 0;
};

}  // namespace engine
