/*
 * Polls one developer key and hands the assigned item to the full-screen display.
 */
#include "devtools/complex_ui_item_spawn_test.h"

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "framework/input/developer_keys.h"
#include "interface/complex_ui_item.h"

namespace game {

using namespace engine;

void ComplexUiItemSpawnTest::Update() {
  // Outside the editor the first test fails and the key is not read.
  if (Application::isEditor() && Input::GetKeyDown(DeveloperKeys::Of(DevKey::SpawnTestUiItem))) {
    UIItemDisplay::Show(item.get());
  }
}

}  // namespace game
