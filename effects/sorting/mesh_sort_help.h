#pragma once

#include "engine/core/component.h"
#include "framework/core/warn_once.h"

namespace game {

// A marker under a mesh object: sorting reads the marker's position and hands the
// order to the parent's mesh renderer. The marker hides itself before its first frame.
class MeshSortHelp : public engine::Component {
 public:
  // Sets the parent's mesh renderer to sortOrder; warns once when there is none.
  void SetSortOrder(int sortOrder);

  void Start() override;

 private:
  WarnOnce warnedRenderer_;
};

}  // namespace game
