#pragma once

#include <vector>

#include "devtools/quick_select.h"
#include "engine/core/component.h"

namespace game {

// Holds a scene's quick-select lists, saved with the scene; hidden from the hierarchy
// unless the developer's preference shows it.
class QS_SceneList : public engine::Component {
 public:
  static constexpr const char* kShowPref = "JaggoTools_QuickSelector_ShowSceneList";
  static constexpr int kNoHide = 0;
  static constexpr int kHideInHierarchy = 1;  // the engine's hide-in-hierarchy flag

  std::vector<QuickSelect::ObjectList> lists;

  // The stored preference: shown only when it holds 1.
  static bool ShowSceneList();
  static void SetShowSceneList(bool show);
  static int SceneListHideFlags();

  void OnEnable() override;
};

}  // namespace game
