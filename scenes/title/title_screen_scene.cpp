#include "scenes/title/title_screen_scene.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/text/font_asset.h"
#include "engine/text/typeset.h"
#include "engine/ui/event_system.h"
#include "interface/text/xml_text.h"
#include "scenes/support/rigs.h"
#include "scenes/title/how_to_pages.h"
#include "scenes/title/title_screen_pieces.h"

namespace game {

using namespace engine;

void BuildTitleScreenScene(Scene& scene) {
  SceneBuilder b(scene);
  // Far enough back that the language grid beside the picture is in view.
  Camera* camera = BuildMainCamera(b, {0, 0, title::kTitleCameraZ});
  BuildInputService(b);
  // The input service asks the UI first on every press, also where there is no canvas.
  b.Object("EventSystem").Add<EventSystem>();

  title::BuildTitleMenuPanel(b, camera);
  title::BuildTitleSettings(b);
  BuildHowToPages(b, SceneNode(b, b.FindPath("SettingsCam")), "SettingsCam", {0, 0, 24});
  title::BuildTitleLanguageScreen(b);
}

}  // namespace game
