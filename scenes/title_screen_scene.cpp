#include "scenes/title_screen_scene.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/event_system.h"
#include "framework/core/sister_set.h"
#include "framework/input/tap_colliders.h"
#include "framework/save/save_system.h"
#include "framework/scenes/load_sister_level.h"
#include "framework/scenes/scene_loading.h"
#include "interface/main_menu.h"
#include "scenes/support/rigs.h"
#include "scenes/support/scene_builder.h"

namespace game {

using namespace engine;

namespace {

// What the title offers until the title menu itself is built: the one load of the
// save, then "Start" for a first game, or "Resume" and "NewGame" when a saved game was
// found. The sister buttons stay on offer above either.
class TitleStandInMenu final : public Component {
 public:
  Ref<GameObject> startGroup;
  Ref<GameObject> resumeGroup;

  void Start() override {
    // A demo build resets the save at every title start.
    SaveSystem::Load(SaveSystem::DemoMode);
    const bool found = SaveSystem::FoundSaveGame();
    if (GameObject* g = startGroup.get()) g->SetActive(!found);
    if (GameObject* g = resumeGroup.get()) g->SetActive(found);
  }

  static void NewGame() {
    MainMenu::Load = true;
    SaveSystem::Load(true);
    SceneLoading::Load("Level1");
  }

  static void Resume() {
    MainMenu::Load = true;
    SisterSet::SetSister(SaveSystem::IsBrenna);
    switch (SaveSystem::CurrentLevel) {
      case 0:
        SceneLoading::Load("Level1");
        break;
      case 1:
        SceneLoading::Load("Level2");
        break;
      default:
        SceneLoading::Load("Level3");
        break;
    }
  }
};

// One button of the stand-in menu, pressed by a release after a press on its collider.
class TitleButton final : public TapUpCollider {
 public:
  enum class Action { NewGame, Resume };
  Action action = Action::NewGame;

  void TapReaction() override {
    // Once: the scene is on its way out.
    if (pressed_) return;
    pressed_ = true;
    Debug::Log("Title: {0}", gameObject()->name());
    if (action == Action::Resume) {
      TitleStandInMenu::Resume();
    } else {
      TitleStandInMenu::NewGame();
    }
  }

 private:
  bool pressed_ = false;
};

// Buttons are 3 by 1 units on the default layer, in view of the camera 10 units back.
SceneNode Button(SceneBuilder& b, const char* name, GameObject* parent, Vector3 at) {
  SceneNode node = b.Object(name, parent).At(at).Layer("Default");
  node.Add<BoxCollider>([](BoxCollider& c) { c.size = {3, 1, 1}; });
  return node;
}

}  // namespace

void BuildTitleScreenScene(Scene& scene) {
  SceneBuilder b(scene);
  BuildMainCamera(b, {0, 0, -10});
  BuildInputService(b);
  // The input service asks the UI first on every press, also where there is no canvas.
  b.Object("EventSystem").Add<EventSystem>();

  SceneNode menu = b.Object("TitleMenu");
  auto* standIn = menu.Add<TitleStandInMenu>();

  SceneNode start = menu.Child("StartGroup");
  Button(b, "Start", start, {0, -1, 0}).Add<TitleButton>();
  SceneNode resume = menu.Child("ResumeGroup");
  Button(b, "Resume", resume, {0, -1, 0}).Add<TitleButton>([](TitleButton& t) {
    t.action = TitleButton::Action::Resume;
  });
  Button(b, "NewGame", resume, {0, -2.5f, 0}).Add<TitleButton>();
  SCENE_LINK(b, standIn, startGroup, "TitleMenu/StartGroup");
  SCENE_LINK(b, standIn, resumeGroup, "TitleMenu/ResumeGroup");

  // The sister choice: a choice hides the pair and offers "Start" again.
  SceneNode sisters = menu.Child("Sisters");
  for (bool brenna : {true, false}) {
    SceneNode button =
        Button(b, brenna ? "Brenna" : "Isolde", sisters, {brenna ? -2.0f : 2.0f, 1.5f, 0});
    auto* choice = button.Add<LoadSisterLevel>([brenna](LoadSisterLevel& l) {
      l.brenna = brenna;
      l.soundBre = "intr_press_bre";
      l.soundIso = "intr_press_iso";
    });
    SCENE_LINK(b, choice, AreYouSure, "TitleMenu/StartGroup");
    SCENE_LINK(b, choice, intro, "TitleMenu/Sisters");
  }
}

}  // namespace game
