#include "devtools/complex_ui_item_spawn_test.h"

#include "devtools/dev_keys.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "interface/complex_ui_item.h"

namespace game {

using namespace engine;

void ComplexUiItemSpawnTest::Update() {
  if (Application::isEditor() && Input::GetKeyDown(DevKeys::SpawnItem.key)) {
    UIItemDisplay::Show(item.get());
  }
}

}  // namespace game
